// AudioPlayer: synthesised alarm tones (Web Audio), one sound at a time, with a fade-in
// of the master volume and a short preview for the editor.
var AudioPlayer = (function () {
  "use strict";

  var SOUNDS = [
    {
      id: "gentle-rise",
      name: "🌅 Gentle Rise",
      wave: "sine",
      notes: [262, 330, 392, 523],
      stepMilliseconds: 500,
      pattern: "ascending",
    },
    {
      id: "morning-birds",
      name: "🐦 Morning Birds",
      wave: "sine",
      notes: [1047, 1175, 1319, 1397, 1319, 1175],
      stepMilliseconds: 150,
      pattern: "random",
    },
    {
      id: "ocean-waves",
      name: "🌊 Ocean Waves",
      wave: "sine",
      notes: [110, 130, 165, 196],
      stepMilliseconds: 800,
      pattern: "wave",
    },
    {
      id: "wind-chimes",
      name: "🎐 Wind Chimes",
      wave: "sine",
      notes: [523, 659, 784, 880, 1047],
      stepMilliseconds: 300,
      pattern: "random",
    },
    {
      id: "soft-piano",
      name: "🎹 Soft Piano",
      wave: "sine",
      notes: [262, 294, 330, 349, 392, 440, 494, 523],
      stepMilliseconds: 400,
      pattern: "ascending",
    },
    {
      id: "zen-bells",
      name: "🔔 Zen Bells",
      wave: "sine",
      notes: [440, 554, 659],
      stepMilliseconds: 1200,
      pattern: "sequence",
    },
    {
      id: "digital-beep",
      name: "📟 Digital Beep",
      wave: "square",
      notes: [880, 0, 880, 0, 880],
      stepMilliseconds: 200,
      pattern: "sequence",
    },
    {
      id: "classic-alarm",
      name: "⏰ Classic Alarm",
      wave: "square",
      notes: [660, 880],
      stepMilliseconds: 150,
      pattern: "alternate",
    },
    {
      id: "rooster",
      name: "🐓 Rooster",
      wave: "sawtooth",
      notes: [220, 330, 440, 550, 660, 880, 660, 440],
      stepMilliseconds: 100,
      pattern: "sequence",
    },
    {
      id: "harp",
      name: "🎵 Harp",
      wave: "sine",
      notes: [262, 294, 330, 349, 392, 440, 494, 523, 587, 659],
      stepMilliseconds: 120,
      pattern: "ascending",
    },
  ];

  var NOTE_PEAK_GAIN = 0.8;
  var NOTE_ATTACK_SECONDS = 0.02;
  var DEFAULT_NOTE_SECONDS = 0.3;
  var FADE_TICK_MILLISECONDS = 100;
  var PREVIEW_NOTE_COUNT = 6;
  var PREVIEW_STEP_MILLISECONDS = 250;
  var PREVIEW_NOTE_SECONDS = 0.25;
  var PREVIEW_VOLUME = 0.6;

  var context = null;
  var masterGain = null;
  var playing = false;
  var noteTimer = null;
  var fadeTimer = null;
  var previewTimers = [];
  var oscillators = [];

  function findSound(soundId) {
    return (
      SOUNDS.find(function (sound) {
        return sound.id === soundId;
      }) || SOUNDS[0]
    );
  }

  function audioContext() {
    if (!context || context.state === "closed") {
      var ContextClass = globalThis.AudioContext || globalThis.webkitAudioContext;
      context = new ContextClass();
    }
    if (context.state === "suspended" && context.resume) {
      Promise.resolve(context.resume()).catch(function (error) {
        console.warn("Audio context could not resume:", error);
      });
    }
    return context;
  }

  function connectMasterGain(volume) {
    masterGain = context.createGain();
    masterGain.gain.value = volume;
    masterGain.connect(context.destination);
  }

  function playNote(wave, frequency, lengthSeconds) {
    var length = lengthSeconds || DEFAULT_NOTE_SECONDS;
    var now = context.currentTime;
    var oscillator = context.createOscillator();
    var noteGain = context.createGain();
    oscillator.type = wave;
    oscillator.frequency.value = frequency;
    noteGain.gain.setValueAtTime(0, now);
    noteGain.gain.linearRampToValueAtTime(NOTE_PEAK_GAIN, now + NOTE_ATTACK_SECONDS);
    noteGain.gain.linearRampToValueAtTime(0, now + length);
    oscillator.connect(noteGain);
    noteGain.connect(masterGain);
    oscillator.start(now);
    oscillator.stop(now + length);
    oscillators.push(oscillator);
  }

  // The frequency for the index-th step of a sound, by its pattern.
  function frequencyAt(sound, index, random) {
    var notes = sound.notes;
    if (sound.pattern === "random") {
      return notes[Math.floor(random() * notes.length)];
    }
    if (sound.pattern === "alternate") {
      return notes[index % 2];
    }
    if (sound.pattern === "wave") {
      var outward = Math.floor(index / 2) % notes.length;
      return index % 2 === 0 ? notes[outward] : notes[notes.length - 1 - outward];
    }
    return notes[index % notes.length];
  }

  function optionOr(options, name, fallback) {
    return options && typeof options[name] === "number" ? options[name] : fallback;
  }

  function startFade(startVolume, endVolume, durationSeconds) {
    if (durationSeconds <= 0 || endVolume <= startVolume) {
      return;
    }
    var stepCount = durationSeconds * 10;
    var increment = (endVolume - startVolume) / stepCount;
    var volume = startVolume;
    var stepsTaken = 0;
    fadeTimer = setInterval(function () {
      if (!playing || volume >= endVolume) {
        clearInterval(fadeTimer);
        fadeTimer = null;
        return;
      }
      stepsTaken += 1;
      // Counted from the start rather than summed, so rounding cannot add a step.
      volume = stepsTaken >= stepCount ? endVolume : Math.min(startVolume + stepsTaken * increment, endVolume);
      masterGain.gain.value = volume;
    }, FADE_TICK_MILLISECONDS);
  }

  function playAlarm(soundId, options) {
    stop();
    audioContext();
    var sound = findSound(soundId);
    var startVolume = optionOr(options, "startVolume", 0.1);
    var endVolume = optionOr(options, "endVolume", 1.0);
    var durationSeconds = optionOr(options, "duration", 30);
    connectMasterGain(startVolume);
    playing = true;
    var index = 0;
    var noteSeconds = (sound.stepMilliseconds / 1000) * 0.8;
    function step() {
      var frequency = frequencyAt(sound, index, Math.random);
      if (frequency > 0) {
        playNote(sound.wave, frequency, noteSeconds);
      }
      index += 1;
    }
    step();
    noteTimer = setInterval(step, sound.stepMilliseconds);
    startFade(startVolume, endVolume, durationSeconds);
  }

  function stop() {
    playing = false;
    clearInterval(noteTimer);
    clearInterval(fadeTimer);
    noteTimer = null;
    fadeTimer = null;
    previewTimers.forEach(clearTimeout);
    previewTimers = [];
    oscillators.forEach(function (oscillator) {
      try {
        oscillator.stop();
      } catch {
        // An oscillator that has already ended refuses a second stop; nothing to do.
      }
    });
    oscillators = [];
    if (masterGain) {
      masterGain.gain.value = 0;
      masterGain.disconnect();
      masterGain = null;
    }
    if (context) {
      var closing = context;
      context = null;
      if (closing.close) {
        Promise.resolve(closing.close()).catch(function (error) {
          console.warn("Audio context could not close:", error);
        });
      }
    }
  }

  function preview(soundId) {
    stop();
    audioContext();
    var sound = findSound(soundId);
    connectMasterGain(PREVIEW_VOLUME);
    playing = true;
    var notes = sound.notes.slice(0, PREVIEW_NOTE_COUNT);
    notes.forEach(function (frequency, index) {
      previewTimers.push(
        setTimeout(function () {
          if (frequency > 0) {
            playNote(sound.wave, frequency, PREVIEW_NOTE_SECONDS);
          }
        }, index * PREVIEW_STEP_MILLISECONDS),
      );
    });
    previewTimers.push(setTimeout(stop, notes.length * PREVIEW_STEP_MILLISECONDS));
  }

  function getAvailableSounds() {
    return SOUNDS.map(function (sound) {
      return { id: sound.id, name: sound.name };
    });
  }

  function isPlaying() {
    return playing;
  }

  return {
    playAlarm: playAlarm,
    stop: stop,
    preview: preview,
    getAvailableSounds: getAvailableSounds,
    isPlaying: isPlaying,
  };
})();
