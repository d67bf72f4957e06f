"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const { loadPage, plain } = require("./harness.js");

function masterGainOf(audioContext) {
  return audioContext.gains.find((node) => node.connectedTo === audioContext.destination);
}

function frequencies(audioContext) {
  return audioContext.oscillators.map((oscillator) => oscillator.frequency.value);
}

test("a fading alarm at 70 % rises from 0.1 to 0.7 in 300 steps of 0.002 over 30 s", () => {
  const { context, clock, audio } = loadPage();
  context.AudioPlayer.playAlarm("gentle-rise", { startVolume: 0.1, endVolume: 0.7, duration: 30 });
  const master = masterGainOf(audio.contexts[0]);
  clock.advance(31000);
  const steps = master.gain.values.slice(1); // the first value is the start volume
  assert.equal(master.gain.values[0], 0.1);
  assert.equal(steps.length, 300);
  steps.forEach((value, index) => assert.ok(Math.abs(value - (0.1 + 0.002 * (index + 1))) < 1e-9, `step ${index}`));
  assert.equal(steps[299], 0.7);
  assert.equal(context.AudioPlayer.isPlaying(), true);
});

test("a fading alarm at 5 % stays at the start volume of 0.1", () => {
  const { context, clock, audio } = loadPage();
  context.AudioPlayer.playAlarm("gentle-rise", { startVolume: 0.1, endVolume: 0.05, duration: 30 });
  clock.advance(31000);
  assert.deepEqual(plain(masterGainOf(audio.contexts[0]).gain.values), [0.1]);
});

test("missing options take their defaults and a given 0 is used", () => {
  const { context, clock, audio } = loadPage();
  context.AudioPlayer.playAlarm("harp");
  clock.advance(30000);
  assert.equal(masterGainOf(audio.contexts[0]).gain.value, 1.0);
  context.AudioPlayer.playAlarm("harp", { startVolume: 0.4, endVolume: 0.9, duration: 0 });
  clock.advance(30000);
  assert.deepEqual(plain(masterGainOf(audio.contexts[1]).gain.values), [0.4]);
});

test('"digital-beep" beeps, pauses, beeps, pauses, beeps and starts over right after', () => {
  const { context, clock, audio } = loadPage();
  context.AudioPlayer.playAlarm("digital-beep", { duration: 0 });
  clock.advance(1400);
  const audioContext = audio.contexts[0];
  const startTimes = audioContext.oscillators.map((oscillator) => Math.round(oscillator.startTime * 1000));
  assert.deepEqual(startTimes, [0, 400, 800, 1000, 1400]);
  assert.ok(audioContext.oscillators.every((oscillator) => oscillator.type === "square"));
  assert.deepEqual(frequencies(audioContext), [880, 880, 880, 880, 880]);
});

test('the "wave" pattern steps outward and back', () => {
  const { context, clock, audio } = loadPage();
  context.AudioPlayer.playAlarm("ocean-waves", { duration: 0 });
  clock.advance(800 * 9);
  assert.deepEqual(frequencies(audio.contexts[0]), [110, 196, 130, 165, 165, 130, 196, 110, 110, 196]);
});

test("patterns: alternate, ascending wrap-around, random draws from the list", () => {
  const { context, clock, audio } = loadPage();
  context.AudioPlayer.playAlarm("classic-alarm", { duration: 0 });
  clock.advance(150 * 3);
  assert.deepEqual(frequencies(audio.contexts[0]), [660, 880, 660, 880]);
  context.AudioPlayer.playAlarm("gentle-rise", { duration: 0 });
  clock.advance(500 * 4);
  assert.deepEqual(frequencies(audio.contexts[1]), [262, 330, 392, 523, 262]);
  context.AudioPlayer.playAlarm("morning-birds", { duration: 0 });
  clock.advance(150 * 40);
  const birdNotes = new Set([1047, 1175, 1319, 1397]);
  const drawn = frequencies(audio.contexts[2]);
  assert.equal(drawn.length, 41);
  assert.ok(drawn.every((frequency) => birdNotes.has(frequency)));
  assert.ok(new Set(drawn).size > 1, "draws, not one note over and over");
});

test("each note rises to 0.8 in 0.02 s, falls to 0 at 80 % of the step and stops there", () => {
  const { context, audio } = loadPage();
  context.AudioPlayer.playAlarm("soft-piano", { duration: 0 });
  const audioContext = audio.contexts[0];
  const oscillator = audioContext.oscillators[0];
  const noteGain = oscillator.connectedTo;
  assert.equal(noteGain.connectedTo, masterGainOf(audioContext));
  const events = plain(noteGain.gain.events).map((event) => ({ ...event, time: Math.round(event.time * 1e6) / 1e6 }));
  assert.deepEqual(events, [
    { kind: "set", value: 0, time: 0 },
    { kind: "ramp", value: 0.8, time: 0.02 },
    { kind: "ramp", value: 0, time: 0.32 },
  ]);
  assert.ok(Math.abs(oscillator.stopTimes[0] - 0.32) < 1e-9);
});

test("an unknown sound plays as gentle rise", () => {
  const { context, clock, audio } = loadPage();
  context.AudioPlayer.playAlarm("alarm1", { duration: 0 });
  clock.advance(1500);
  assert.deepEqual(frequencies(audio.contexts[0]), [262, 330, 392, 523]);
  assert.equal(audio.contexts[0].oscillators[0].type, "sine");
});

test("stop ends the notes, silences and closes the context; the next alarm gets a new one", () => {
  const { context, clock, audio } = loadPage();
  context.AudioPlayer.playAlarm("rooster");
  clock.advance(250);
  context.AudioPlayer.stop();
  const first = audio.contexts[0];
  const master = masterGainOf(first);
  assert.equal(context.AudioPlayer.isPlaying(), false);
  assert.equal(first.state, "closed");
  assert.equal(master.gain.value, 0);
  assert.equal(master.disconnected, true);
  assert.ok(first.oscillators.every((oscillator) => oscillator.stopTimes.length === 2));
  const notesAtStop = first.oscillators.length;
  clock.advance(5000);
  assert.equal(first.oscillators.length, notesAtStop);
  context.AudioPlayer.playAlarm("rooster");
  assert.equal(audio.contexts.length, 2);
  assert.equal(audio.contexts[1].state, "running");
});

test("a preview plays at most six notes of the list, 250 ms apart, then stops", () => {
  const cases = [
    { sound: "zen-bells", expected: [440, 554, 659] },
    { sound: "harp", expected: [262, 294, 330, 349, 392, 440] },
    { sound: "digital-beep", expected: [880, 880, 880] },
  ];
  for (const { sound, expected } of cases) {
    const { context, clock, audio } = loadPage();
    context.AudioPlayer.preview(sound);
    const audioContext = audio.contexts[0];
    assert.equal(masterGainOf(audioContext).gain.values[0], 0.6);
    clock.advance(3000);
    assert.deepEqual(frequencies(audioContext), expected, sound);
    assert.ok(audioContext.oscillators.every((oscillator) => oscillator.stopTimes[0] - oscillator.startTime === 0.25));
    assert.equal(audioContext.state, "closed", sound);
    assert.equal(context.AudioPlayer.isPlaying(), false);
  }
});

test("the ten sounds are offered in table order", () => {
  const { context } = loadPage();
  assert.deepEqual(
    plain(context.AudioPlayer.getAvailableSounds()).map((sound) => sound.id),
    [
      "gentle-rise",
      "morning-birds",
      "ocean-waves",
      "wind-chimes",
      "soft-piano",
      "zen-bells",
      "digital-beep",
      "classic-alarm",
      "rooster",
      "harp",
    ],
  );
});
