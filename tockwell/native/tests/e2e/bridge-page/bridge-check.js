// Calls the native commands the way the page does and colours one box per expectation.
"use strict";

function invoke(name, args) {
  return window.webkit.messageHandlers.tockwell.postMessage(
    JSON.stringify({ command: name, args: args || {} }),
  );
}

function mark(id, passed) {
  document.getElementById(id).className = "box " + (passed ? "passed" : "failed");
}

function expectAnswer(id, call, check) {
  call.then(
    (value) => mark(id, check(value)),
    () => mark(id, false),
  );
}

function expectRejection(id, call, check) {
  call.then(
    () => mark(id, false),
    (error) => mark(id, check(String(error.message))),
  );
}

expectAnswer("permission", invoke("check_sleep_permission"), (value) => value === true);
expectRejection("unknown", invoke("no_such_command"), (message) =>
  message.includes("no_such_command"),
);
expectRejection("arguments", invoke("keep_awake", { enabled: "yes" }), (message) =>
  message.includes("enabled") && message.includes("keep_awake"),
);
// Once the first size is confirmed, the window grows as the scale control would make it.
expectAnswer(
  "size",
  invoke("window_inner_size").then((size) =>
    invoke("window_set_size", { width: 910, height: 845 }).then(() => size),
  ),
  (size) => size.width === 700 && size.height === 650,
);
// The test desktop is X11: its server's screen saver is reset.
expectAnswer("wake", invoke("wake_screen"), (text) => text === "Screen awakened");
// Nothing is held, so letting the computer sleep answers at once with nothing held.
expectAnswer("awake", invoke("keep_awake", { enabled: false }), (status) => status.held === false);
// One of the virtual desktop's two monitors, less its panel, in logical points.
expectAnswer(
  "monitor",
  invoke("window_current_monitor"),
  (monitor) =>
    monitor.scaleFactor === 1 &&
    [1920, 1280].includes(monitor.workArea.width) &&
    monitor.workArea.height > 0 &&
    monitor.workArea.height < 1080,
);
// Answered from the worker thread, since it waits for the service manager.
expectAnswer(
  "status",
  invoke("get_wake_helper_status"),
  (status) => status.installed === false && status.has_schedule === false,
);
// Commands run one at a time in the order sent: the quick answer waits for the one
// that runs on the worker before it.
const answers = [];
Promise.all([
  invoke("get_wake_helper_status").then(() => answers.push("status")),
  invoke("is_wake_helper_installed").then(() => answers.push("installed")),
]).then(
  () => mark("order", answers.join() === "status,installed"),
  () => mark("order", false),
);
// The user's languages (LANGUAGE=de_DE in the test) reach the page, not WebKit's own guess.
mark("languages", navigator.languages.join(",") === "de-DE");
// The content security policy arrives as a response header and forbids eval.
try {
  eval("1");
  mark("policy", false);
} catch (error) {
  mark("policy", error instanceof EvalError);
}
// A click asks and then tells, as the page's own dialogs do; green when the answer was yes.
document.getElementById("dialogs").addEventListener("click", () => {
  const confirmed = confirm("Weiter?");
  alert("Fertig.");
  mark("dialogs", confirmed);
});
document.getElementById("close").addEventListener("click", () => invoke("window_close"));
