// Copies the clock's digit font from the npm package into assets/fonts, so the page never
// needs a web-font host. Run by "npm run build"; copies only what changed.
"use strict";

const fs = require("node:fs");
const path = require("node:path");

const pageFolder = path.resolve(__dirname, "..");
const packageFolder = path.dirname(require.resolve("@fontsource/orbitron/package.json", { paths: [pageFolder] }));
const targetFolder = path.join(pageFolder, "assets", "fonts");
const weights = ["500", "700"];
const formats = ["woff2", "woff"];

function copyIfChanged(source, target) {
  const sourceStat = fs.statSync(source);
  if (fs.existsSync(target)) {
    const targetStat = fs.statSync(target);
    if (targetStat.size === sourceStat.size && targetStat.mtimeMs >= sourceStat.mtimeMs) {
      return;
    }
  }
  fs.copyFileSync(source, target);
}

fs.mkdirSync(targetFolder, { recursive: true });
for (const weight of weights) {
  for (const format of formats) {
    const name = `orbitron-latin-${weight}-normal.${format}`;
    copyIfChanged(path.join(packageFolder, "files", name), path.join(targetFolder, name));
  }
}
copyIfChanged(path.join(packageFolder, "LICENSE"), path.join(targetFolder, "OFL.txt"));
