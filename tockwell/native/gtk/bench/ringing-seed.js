// Benchmark only: stores one alarm in the current minute before the page's own scripts
// run, so that the page rings as soon as it starts.
(function () {
  "use strict";
  var now = new Date();
  var twoDigits = function (number) {
    return (number < 10 ? "0" : "") + number;
  };
  var alarm = {
    id: "bench",
    time: twoDigits(now.getHours()) + ":" + twoDigits(now.getMinutes()),
    label: "",
    enabled: true,
    repeatType: "recurring",
    days: ["so", "mo", "di", "mi", "do", "fr", "sa"],
  };
  localStorage.setItem("zerazi-viz-zerazi-viz-alarms", JSON.stringify([alarm]));
})();
