// Loads the page's classic scripts into a fresh context with fake storage, fake timers and
// a fake audio context, the way the browser would load them in order.
"use strict";

const fs = require("node:fs");
const path = require("node:path");
const vm = require("node:vm");

const pageFolder = path.resolve(__dirname, "..", "..");

// The page's scripts in the order index.html loads them.
function pageScripts() {
  const html = fs.readFileSync(path.join(pageFolder, "index.html"), "utf8");
  return Array.from(html.matchAll(/<script\s+src="([^"]+)"\s*><\/script>/g), (match) =>
    path.join(pageFolder, match[1]),
  );
}

// Virtual time: timers run only when the test advances the clock.
class FakeClock {
  constructor(start) {
    this.now = start.getTime();
    this.timers = new Map();
    this.nextId = 1;
  }

  add(callback, delay, repeat) {
    const id = this.nextId++;
    const interval = Math.max(0, Number(delay) || 0);
    this.timers.set(id, { callback, due: this.now + interval, interval, repeat });
    return id;
  }

  clear(id) {
    this.timers.delete(id);
  }

  // Runs every timer that falls due within the next milliseconds, in time order.
  advance(milliseconds) {
    const end = this.now + milliseconds;
    for (;;) {
      let nextId = null;
      let next = null;
      for (const [id, timer] of this.timers) {
        if (timer.due <= end && (next === null || timer.due < next.due)) {
          nextId = id;
          next = timer;
        }
      }
      if (next === null) {
        break;
      }
      this.now = next.due;
      if (next.repeat) {
        next.due += Math.max(1, next.interval);
      } else {
        this.timers.delete(nextId);
      }
      next.callback();
    }
    this.now = end;
  }

  dateClass() {
    const clock = this;
    return class FakeDate extends Date {
      constructor(...args) {
        if (args.length === 0) {
          super(clock.now);
        } else {
          super(...args);
        }
      }

      static now() {
        return clock.now;
      }
    };
  }
}

// localStorage with switches for the ways a real one fails.
class FakeLocalStorage {
  constructor(entries) {
    this.entries = new Map(Object.entries(entries || {}));
    this.failReads = false;
    this.failWrites = false;
  }

  get length() {
    return this.entries.size;
  }

  key(index) {
    return Array.from(this.entries.keys())[index] ?? null;
  }

  getItem(key) {
    if (this.failReads) {
      throw new Error("SecurityError: storage is off");
    }
    return this.entries.has(key) ? this.entries.get(key) : null;
  }

  setItem(key, value) {
    if (this.failWrites) {
      throw new Error("QuotaExceededError");
    }
    this.entries.set(key, String(value));
  }

  removeItem(key) {
    if (this.failWrites) {
      throw new Error("QuotaExceededError");
    }
    this.entries.delete(key);
  }
}

// Records every node the player creates: oscillators with their times, gains with every
// value set and every ramp scheduled.
class FakeAudioParam {
  constructor(initial) {
    this.current = initial;
    this.values = [];
    this.events = [];
  }

  get value() {
    return this.current;
  }

  set value(value) {
    this.current = value;
    this.values.push(value);
  }

  setValueAtTime(value, time) {
    this.events.push({ kind: "set", value, time });
  }

  linearRampToValueAtTime(value, time) {
    this.events.push({ kind: "ramp", value, time });
  }
}

function fakeAudioContextClass(clock, record) {
  return class FakeAudioContext {
    constructor() {
      this.state = "running";
      this.startedAt = clock.now;
      this.destination = { kind: "destination" };
      this.gains = [];
      this.oscillators = [];
      record.contexts.push(this);
    }

    get currentTime() {
      return (clock.now - this.startedAt) / 1000;
    }

    createGain() {
      const node = { gain: new FakeAudioParam(1), connectedTo: null, disconnected: false };
      node.connect = (target) => {
        node.connectedTo = target;
      };
      node.disconnect = () => {
        node.disconnected = true;
      };
      this.gains.push(node);
      return node;
    }

    createOscillator() {
      const context = this;
      const node = {
        type: "sine",
        frequency: new FakeAudioParam(440),
        startTime: null,
        stopTimes: [],
        createdAt: clock.now,
        connect(target) {
          node.connectedTo = target;
        },
        start(time) {
          node.startTime = time;
        },
        stop(time) {
          node.stopTimes.push(time === undefined ? context.currentTime : time);
        },
      };
      this.oscillators.push(node);
      return node;
    }

    resume() {
      this.state = "running";
      return Promise.resolve();
    }

    close() {
      this.state = "closed";
      return Promise.resolve();
    }
  };
}

function recordingConsole() {
  const lines = [];
  const keep =
    (level) =>
    (...parts) => {
      lines.push({ level, text: parts.map((part) => (part instanceof Error ? part.message : String(part))).join(" ") });
    };
  return { lines, log: keep("log"), info: keep("info"), warn: keep("warn"), error: keep("error") };
}

// options: { now: Date, storage: entries or FakeLocalStorage, sessionStorage: a
// FakeLocalStorage, globals: extra properties }
function loadPage(options = {}) {
  const clock = new FakeClock(options.now || new Date(2026, 0, 5, 8, 0, 0));
  const localStorage =
    options.storage instanceof FakeLocalStorage ? options.storage : new FakeLocalStorage(options.storage);
  const audio = { contexts: [] };
  const console = recordingConsole();
  const context = vm.createContext({
    console,
    localStorage,
    sessionStorage: options.sessionStorage || new FakeLocalStorage(),
    Date: clock.dateClass(),
    setTimeout: (callback, delay) => clock.add(callback, delay, false),
    clearTimeout: (id) => clock.clear(id),
    setInterval: (callback, delay) => clock.add(callback, delay, true),
    clearInterval: (id) => clock.clear(id),
    AudioContext: fakeAudioContextClass(clock, audio),
    ...(options.globals || {}),
  });
  for (const file of pageScripts()) {
    vm.runInContext(fs.readFileSync(file, "utf8"), context, { filename: file });
  }
  return { context, clock, localStorage, audio, console };
}

// Values made in the page's realm compared as plain data.
function plain(value) {
  return JSON.parse(JSON.stringify(value));
}

// A native bridge that answers from a table (an Error answer rejects) and records every call.
function recordingBridge(answers) {
  const calls = [];
  const bridge = {
    calls,
    // Plays what the shell would ask, once the controller has bound its handler.
    act: (action) => bridge.actionHandler(action),
    bindActions(handler) {
      bridge.actionHandler = handler;
    },
    isAvailable: () => true,
    invoke(name, args) {
      calls.push({ name, args: args === undefined ? undefined : plain(args) });
      const answer = answers[name];
      return answer instanceof Error ? Promise.reject(answer) : Promise.resolve(answer);
    },
  };
  return bridge;
}

module.exports = { loadPage, plain, recordingBridge, FakeLocalStorage };
