'use strict';
// The console of the page. The dialogue runs in the WebAssembly module, again on all lines sent
// so far whenever more are sent; the console adds what the run shows beyond what is there, with
// each new line echoed where the dialogue asked for it, as a terminal shows it. Everything typed
// or pasted is shown as text, never read as markup.

const screen = document.getElementById('screen');
const log = document.getElementById('log');  // the dialogue and the typed lines, in order
const typed = document.getElementById('typed');  // the line being typed, before the cursor
const cursor = document.getElementById('cursor');
const after = document.getElementById('after');  // the rest of it
const line = document.getElementById('line');
const again = document.getElementById('again');
const ruler = document.getElementById('ruler');

// The dialogue is in Windows-1251; so is what is typed, as on the program's own console. Every
// byte decodes to a character of its own, which gives the table for the way back; a character
// with no byte there goes in as "?".
const decoder = new TextDecoder('windows-1251');
const bytes = new Map();
Array.from(decoder.decode(Uint8Array.from({length: 256}, (_, i) => i)))
    .forEach((c, i) => bytes.set(c, i));
const encode = (text) => Uint8Array.from(Array.from(text), (c) => bytes.get(c) ?? 0x3f);

let duel = null;  // the module, once it has loaded
let lines = [];   // the lines sent in this duel, each on the console
let shown = 0;    // characters of dialogue on the console
let finished = false;

function add(to, text, className) {
  if (!text) return;
  const span = document.createElement('span');
  span.className = className;
  span.textContent = text;
  to.append(span);
}

// Runs the dialogue on the lines so far and adds to the console what it shows beyond what is
// there: each new line echoed where the dialogue asked for it, then the rest up to its next wait
// or its result. Offsets into the Windows-1251 output are offsets into its text.
function update(sent) {
  const all = lines.concat(sent);
  const input = encode(all.map((l) => l + '\n').join(''));
  // The call may grow the module's memory, which leaves an earlier view of it empty.
  const room = duel._duelcalc_input(input.length);
  duel.HEAPU8.set(input, room);
  finished = duel._duelcalc_run() === 0;
  const heap = duel.HEAPU8;
  const at = duel._duelcalc_output();
  const text = decoder.decode(heap.subarray(at, at + duel._duelcalc_output_size()));
  const waits = new Uint32Array(heap.buffer, duel._duelcalc_waits(), duel._duelcalc_wait_count());
  const added = document.createDocumentFragment();
  // Lines the dialogue never asked for, after its result, are dropped.
  for (let next = lines.length; next < Math.min(all.length, waits.length); ++next) {
    add(added, text.slice(shown, waits[next]), 'dialogue');
    add(added, all[next] + '\n', 'echo');
    lines.push(all[next]);
    shown = waits[next];
  }
  add(added, text.slice(shown), 'dialogue');
  shown = text.length;
  log.append(added);
  again.hidden = !finished;
  screen.scrollTop = screen.scrollHeight;
}

function send(sent) {
  if (duel && !finished) update(sent);  // after the result the dialogue reads no more
}

function newDuel() {
  lines = [];
  shown = 0;
  log.replaceChildren();
  update([]);
  line.focus();
}

// Shows the line being typed with the cursor at the input's caret.
function showLine() {
  const value = line.value;
  const at = line.selectionStart ?? value.length;
  typed.textContent = value.slice(0, at);
  cursor.textContent = value[at] ?? ' ';
  after.textContent = value.slice(at + 1);
  screen.scrollTop = screen.scrollHeight;
}

line.addEventListener('keydown', (event) => {
  if (event.key !== 'Enter' || !duel) return;
  event.preventDefault();
  const text = line.value;
  line.value = '';
  if (finished) {
    newDuel();
  } else {
    send([text]);
  }
  showLine();
});

// A paste of several lines sends every line that it ends, as typing them would.
line.addEventListener('paste', (event) => {
  event.preventDefault();
  const pasted = event.clipboardData.getData('text/plain');
  const start = line.selectionStart ?? line.value.length;
  const end = line.selectionEnd ?? start;
  const parts = (line.value.slice(0, start) + pasted).split(/\r\n|\r|\n/);
  const rest = line.value.slice(end);
  line.value = parts.pop() + rest;
  line.setSelectionRange(line.value.length - rest.length, line.value.length - rest.length);
  send(parts);
  showLine();
});

line.addEventListener('input', showLine);
document.addEventListener('selectionchange', showLine);
line.addEventListener('focus', () => screen.classList.add('focused'));
line.addEventListener('blur', () => screen.classList.remove('focused'));
// A click that selects text leaves the selection for copying.
screen.addEventListener('click', () => getSelection().isCollapsed && line.focus());
again.addEventListener('click', newDuel);

// The 80 columns fill the width of a narrow screen; on a wide one the text keeps its size.
function fit() {
  const column =  // a column's width for a font size of 1px
      ruler.getBoundingClientRect().width / 10 / parseFloat(getComputedStyle(ruler).fontSize);
  const room = document.documentElement.clientWidth - 16 - 4;  // the body's and screen's padding
  const size = Math.min(16, Math.floor((room / (80 * column)) * 100) / 100);
  screen.style.fontSize = ruler.style.fontSize = `${size}px`;
}
ruler.style.fontFamily = getComputedStyle(screen).fontFamily;
fit();
window.addEventListener('resize', fit);

line.focus();
// The planner's script shares the module.
const duelcalcLoaded = createDuelcalc();
duelcalcLoaded.then((module) => {
  duel = module;
  update([]);
  performance.mark('first-prompt');
});
