'use strict';
// The dialogue's view on the page ("Консоль"). The dialogue runs in the WebAssembly module, again
// on all lines sent so far whenever more are sent, or one fewer when the last is taken back; the
// view adds what the run shows beyond what is there, with each new line echoed where the
// dialogue asked for it, as a terminal shows it. Everything typed or pasted is shown as text, never
// read as markup.
// Its names are its own: the page's other scripts share the global scope, and it talks to them
// through events on the document (see planner.js).
{
  const view = document.getElementById('console-view');
  const frame = document.getElementById('console');
  const scroll = document.getElementById('scroll');  // the window, which scrolls
  const log = document.getElementById('log');  // the dialogue and the typed lines, in order
  const typed = document.getElementById('typed');  // the line being typed, before the cursor
  const cursor = document.getElementById('cursor');
  const after = document.getElementById('after');  // the rest of it
  const line = document.getElementById('line');
  const keys = document.getElementById('keys');  // the buttons below the console
  const back = document.getElementById('back');
  const again = document.getElementById('again');
  const guide = document.getElementById('guide');

  let ask = null;   // the module's door, once it has loaded
  let early = [];   // lines sent before it had loaded
  let lines = [];   // the lines sent in this duel, each on the console
  let echoes = [];  // for each, its echo there and the length of the dialogue before it
  let shown = 0;    // characters of dialogue on the console
  let finished = false;

  function add(to, text, className) {
    if (!text) return;
    const span = document.createElement('span');
    span.className = className;
    span.textContent = text;
    to.append(span);
    return span;
  }

  // The report's line, at the result, stands out; `report` is where it lies in the run's text,
  // and `from` where the text added begins.
  function addDialogue(to, text, from, report) {
    if (!report) return add(to, text, 'dialogue');
    const start = Math.max(report.from - from, 0);
    const end = Math.max(report.to - from, 0);
    add(to, text.slice(0, start), 'dialogue');
    add(to, text.slice(start, end), 'dialogue report');
    add(to, text.slice(end), 'dialogue');
  }

  // Runs the dialogue on the lines so far and adds to the console what it shows beyond what is
  // there: each new line echoed where the dialogue asked for it, then the rest up to its next wait
  // or its result. A wait is an offset into the text, which has a character for each byte of the
  // dialogue's Windows-1251.
  function update(sent) {
    const all = lines.concat(sent);
    const run = ask('run', all.map((l) => l + '\n').join(''));
    const {text, waits, question, report} = run;
    finished = run.finished;
    const added = document.createDocumentFragment();
    // Lines the dialogue never asked for, after its result, are dropped.
    for (let next = lines.length; next < Math.min(all.length, waits.length); ++next) {
      add(added, text.slice(shown, waits[next]), 'dialogue');
      echoes.push({span: add(added, all[next] + '\n', 'echo'), before: waits[next]});
      lines.push(all[next]);
      shown = waits[next];
    }
    addDialogue(added, text.slice(shown), shown, report);
    shown = text.length;
    log.append(added);
    again.hidden = !finished;
    back.disabled = lines.length === 0;
    line.setAttribute('aria-label', finished ? again.textContent : `Ответ: ${question}`);
    reveal();
    document.dispatchEvent(new CustomEvent('duelcalc-result', {detail: {lines: finished ? lines.slice() : null}}));
  }

  // A duel from its start on the given lines.
  function restart(sent) {
    lines = [];
    echoes = [];
    shown = 0;
    log.replaceChildren();
    update(sent);
  }

  function send(sent) {
    if (!ask) {
      early.push(...sent);
    } else if (!finished) {
      update(sent);  // after the result the dialogue reads no more
    }
  }

  function newDuel() {
    restart([]);
    line.focus();
  }

  // The dialogue as it stood before the last line sent, waiting for that line again: what came
  // from that line on goes, and the run on one line fewer stops where the line was asked for.
  function takeBack() {
    if (!ask || lines.length === 0) return;
    const {span, before} = echoes.pop();
    lines.pop();
    const from = document.createRange();
    from.setStartBefore(span);
    from.setEndAfter(log.lastChild);
    from.deleteContents();
    shown = before;
    update([]);
  }

  // Shows the line being typed with the cursor at the input's caret.
  function showLine() {
    const value = line.value;
    const at = line.selectionStart ?? value.length;
    typed.textContent = value.slice(0, at);
    cursor.textContent = value[at] ?? ' ';
    after.textContent = value.slice(at + 1);
  }

  // The last row and the cursor in view: at the foot of the window, and the window's foot on the
  // screen, with the buttons below it where there is room.
  function reveal() {
    scroll.scrollTop = scroll.scrollHeight;
    keys.scrollIntoView({block: 'nearest'});
    cursor.scrollIntoView({block: 'nearest', inline: 'nearest'});
  }

  // ↑ and ↓ bring back earlier lines for editing, as a shell does; below the last comes the line
  // that was being typed.
  const history = [];
  let recalled = 0;  // the line shown from history; history.length for the one being typed
  let draft = '';

  function remember(sent) {
    for (const text of sent) {
      if (text.trim() && text !== history.at(-1)) history.push(text);
    }
    recalled = history.length;
    draft = '';
  }

  function recall(step) {
    const to = recalled + step;
    if (to < 0 || to > history.length) return;
    if (recalled === history.length) draft = line.value;
    recalled = to;
    line.value = to === history.length ? draft : history[to];
    line.setSelectionRange(line.value.length, line.value.length);
    showLine();
  }

  line.addEventListener('keydown', (event) => {
    if (event.isComposing) return;
    const plain = !(event.shiftKey || event.ctrlKey || event.altKey || event.metaKey);
    if (event.key === 'Enter') {
      const text = line.value;
      line.value = '';
      remember([text]);
      // At the result, Enter starts a new duel, with the line typed there as its first line.
      if (ask && finished) restart(text === '' ? [] : [text]); else send([text]);
      showLine();
    } else if (event.key === 'ArrowUp' && plain) {
      recall(-1);
    } else if (event.key === 'ArrowDown' && plain) {
      recall(1);
    } else {
      return;
    }
    event.preventDefault();
  });

  // The browser puts a paste (or a drop) into the input, line ends and all, and the input sends
  // every line that it ends, as typing them would. A paste at the result starts a new duel with
  // them.
  line.addEventListener('input', (event) => {
    const parts = line.value.split(/\r\n|\r|\n/);
    const pasted = event.inputType === 'insertFromPaste' || event.inputType === 'insertFromDrop';
    if (parts.length > 1 || (pasted && finished)) {
      const rest = line.value.length - line.selectionEnd;  // what stood after the caret
      line.value = parts.pop();
      line.setSelectionRange(line.value.length - rest, line.value.length - rest);
      remember(parts);
      if (ask && finished) restart(parts); else send(parts);
    }
    showLine();
    reveal();
  });

  document.addEventListener('selectionchange', () => document.activeElement === line && showLine());
  line.addEventListener('focus', () => frame.classList.add('focused'));
  line.addEventListener('blur', () => frame.classList.remove('focused'));
  // A click that selects text leaves the selection for copying.
  scroll.addEventListener('click', () => getSelection().isCollapsed && line.focus());
  back.addEventListener('click', takeBack);
  again.addEventListener('click', newDuel);
  // A click on them leaves the focus in the input, and a phone's keyboard up.
  for (const button of [back, again]) {
    button.addEventListener('mousedown', (event) => {
      if (document.activeElement === line) event.preventDefault();
    });
  }

  // Typing never goes nowhere: while the console is shown, a key that types a character, pressed
  // with the focus on no text field, goes into the input, and the focus with it. Tab still moves
  // the focus over the page, and a blank still presses the button that has the focus. Escape takes
  // back the last line.
  const textField = 'textarea, select, [contenteditable]:not([contenteditable="false"]), ' +
      'input:not([type=button], [type=checkbox], [type=radio], [type=reset], [type=submit])';
  const pressable = 'button, a[href], summary, input, select, [role=button]';

  document.addEventListener('keydown', (event) => {
    const onScreen = view.offsetParent !== null && !guide.open;
    if (event.defaultPrevented || event.isComposing || !onScreen) return;
    const target = event.target instanceof Element ? event.target : document.body;
    const elsewhere = target !== line && target.matches(textField);
    if (event.key === 'Escape') {
      if (!elsewhere) takeBack();
      return;
    }
    const shortcut = (event.ctrlKey || event.metaKey) && !event.getModifierState('AltGraph');
    if (elsewhere || target === line || event.key.length !== 1 || shortcut ||
        (event.key === ' ' && target.matches(pressable))) {
      return;
    }
    line.focus({preventScroll: true});
    line.setSelectionRange(line.value.length, line.value.length);
  });

  // A resize or a rotation keeps the last row in view, and so does a line that wraps anew.
  new ResizeObserver(reveal).observe(document.getElementById('screen'));
  window.addEventListener('resize', reveal);

  // The guide that the banner names, over the console, which keeps its state meanwhile.
  document.getElementById('show-guide').addEventListener('click', () => guide.showModal());

  // The planner asks for a duel played on its lines, and says when the console is shown.
  document.addEventListener('duelcalc-play', (event) => {
    if (ask) newDuel();
    send(event.detail.lines);
  });
  document.addEventListener('duelcalc-view', (event) => {
    if (event.detail.view === 'console') line.focus();
  });

  // The module is loaded here for the whole page. Once it has loaded and the page's scripts have
  // all run, the event "duelcalc-ready" hands each of them the one door to the module's memory:
  // ask(call, input) puts `input` (a text, sent in UTF-8, or a typed array) into the module, makes
  // the call and returns its reply, read from JSON.
  function door(module) {
    const encoder = new TextEncoder();
    const decoder = new TextDecoder();
    return (call, input = '') => {
      const bytes = typeof input === 'string' ? encoder.encode(input) :
        new Uint8Array(input.buffer, input.byteOffset, input.byteLength);
      // Either call may grow the module's memory, which leaves a view of it taken earlier empty.
      const room = module._duelcalc_input(bytes.length);
      module.HEAPU8.set(bytes, room);
      const at = module[`_duelcalc_${call}`]();
      return JSON.parse(decoder.decode(module.HEAPU8.subarray(at, at + module._duelcalc_reply_size())));
    };
  }

  line.focus();
  const parsed = new Promise((resolve) => document.addEventListener('DOMContentLoaded', resolve));
  Promise.all([createDuelcalc(), parsed]).then(([module]) => {
    const shared = door(module);
    ask = shared;
    update(early);
    early = [];
    performance.mark('first-prompt');
    document.dispatchEvent(new CustomEvent('duelcalc-ready', {detail: {ask: shared}}));
  });
}
