// The web page in the system's Chromium: it must show the native program's dialogue for the same
// lines, take lines back, start a new duel at the result, read on a phone's screen and at any
// zoom, be pressed by a finger, hold the guide, follow either colour scheme, print its transcript,
// and leave axe-core nothing to report.
//
//   CHROMIUM=<browser> node page_test.js <duelcalc.html> <tests/transcripts> <Readme.utf8.txt>
//     <screenshot.png>
//
// The console holds the dialogue and, as a terminal shows it, the echo of each typed line at the
// point where it was typed. The dialogue alone (the console's text without the echo) must equal
// the native program's transcript of the same input (the .expected files, in UTF-8, which the
// native build's whole_run tests check byte for byte); the echo must be the typed lines, each
// just after the dialogue that was on the console when it was typed. Screenshots of the finished
// worked run (<screenshot.png>), of it half way (mid-duel.png), of a phone (phone.png), and of the
// result on a desktop and on a phone 390 pixels wide with the scroll bars shown
// (desktop-result.png, phone-result.png) are left beside the given one.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { dirname, join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { devices } from 'playwright-core';
import { exitStatus, expectAccessible, expectOnPaper, focusRings, launch, printed, report, survey, watch }
  from './harness.js';

const [pagePath, transcripts, readmePath, screenshot] = process.argv.slice(2);
const url = pathToFileURL(pagePath).href;
const shots = dirname(screenshot);
const read = (name) => readFileSync(join(transcripts, name), 'utf8');
const inputLines = (name) => read(`${name}.in`).replace(/\n$/, '').split('\n');

const browser = await launch();
// Headless Chromium hides scroll bars unless told not to; where they show, they take room.
const withScrollbars = await launch({ignoreDefaultArgs: ['--hide-scrollbars']});

// Holds the modules back until the test calls window.loadModule(), or loads them at once; the
// first one asked for, the console's, is window.duelcalcModule once loaded.
function holdModule(hold) {
  let create;
  const held = [];
  window.loadModule = () => held.splice(0).forEach((load) => load());
  Object.defineProperty(window, 'createDuelcalc', {
    configurable: true,
    get: () => create,
    set: (real) => {
      create = (...args) => {
        const first = !('duelcalcAsked' in window);
        window.duelcalcAsked = true;
        const loaded = new Promise((resolve) => held.push(() => resolve(real(...args))));
        if (!hold) window.loadModule();
        return loaded.then((module) => (first ? (window.duelcalcModule = module) : module));
      };
    },
  });
}

async function check(name, body, {address = url, device = {}, on = browser, hold} = {}) {
  const context = await on.newContext(device);
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  if (hold !== undefined) await context.addInitScript(holdModule, hold);
  // A first visit opens the form: these checks start, as one who used the console last, on it.
  await context.addInitScript(() => {
    try {
      if (localStorage.getItem('duelcalc.view') === null) localStorage.setItem('duelcalc.view', 'console');
    } catch {
      // a frame without storage of its own
    }
  });
  // Nothing but the page itself may be loaded.
  const watched = watch(context, (requested) => requested === address || requested.startsWith('data:'));
  const page = await context.newPage();
  await report(name, async () => {
    await page.goto(address);
    if (!hold) await shownDialogue(page);
    await body(page);
    watched.expectClean();
  });
  await context.close();
}

const shownDialogue = (page) =>
  page.waitForFunction(() => document.querySelector('#log .dialogue'), null, {timeout: 30000});
const dialogue = (page) => page.$$eval('#log .dialogue', (spans) => spans.map((s) => s.textContent).join(''));
const echoes = (page) => page.$$eval('#log .echo', (spans) => spans.map((s) => s.textContent));
const consoleText = (page) => page.$eval('#log', (log) => log.textContent);

async function typeLine(page, line) {
  await page.keyboard.type(line);
  await page.keyboard.press('Enter');
}

// A paste as a person makes it: the text on the clipboard, then Ctrl+V in the console.
async function paste(page, text) {
  await page.evaluate((text) => navigator.clipboard.writeText(text), text);
  await page.focus('#line');
  await page.keyboard.press('Control+V');
}

const nextFrame = (page) =>
  page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));


// Each run: its transcript, whether it reaches the result, and whether a paste of all its lines
// must bring the same console as typing them.
const runs = [
  {name: 'worked_run', paste: true},
  {name: 'not_a_number'},  // lines with no number, a rejected pass, its restart
  {name: 'late_rejection', paste: true},
  {name: 'numbers_on_one_line'},  // all answers on one line
  {name: 'attributes_only', unfinished: true},
];

for (const run of runs) {
  await check(run.name, async (page) => {
    const lines = inputLines(run.name);
    let expected = read(`${run.name}.expected`);
    // Where input runs out, the native program ends the question's line and stops; the page
    // waits for the next line instead.
    if (run.unfinished) expected = expected.replace(/\n$/, '');

    let rendering = await dialogue(page);  // the console as a terminal would show it
    if (run.name === 'worked_run') await expectAccessible(page, 'at the start');
    for (const [number, line] of lines.entries()) {
      const before = await dialogue(page);
      await typeLine(page, line);
      const now = await dialogue(page);
      assert.ok(now.startsWith(before), `the dialogue changed what it showed, at "${line}"`);
      rendering += line + '\n' + now.slice(before.length);
      if (run.name === 'worked_run' && number === 11) {  // the attributes typed
        await page.locator('#console').screenshot({path: join(shots, 'mid-duel.png')});
        await expectAccessible(page, 'mid-duel');
      }
    }
    assert.equal(await dialogue(page), expected);
    assert.equal(await consoleText(page), rendering, 'typed lines echoed where they were typed');
    assert.deepEqual(await echoes(page), lines.map((line) => line + '\n'));
    assert.equal(await page.isVisible('#again'), !run.unfinished, 'the new duel button');
    if (run.name === 'worked_run') {
      assert.match(expected, /ВЕРОЯТНОСТЬ ПОБЕДЫ: 52%\.\n/);
      // The report's line stands out, and it is the text of the dialogue.
      assert.match(await page.textContent('#log .report'), /^\s+ВЕРОЯТНОСТЬ ПОБЕДЫ: 52%\.\n$/);
      assert.equal(await page.$eval('#log .report', (span) => getComputedStyle(span).fontWeight), '700');
      await expectAccessible(page, 'at the result');
      await page.screenshot({path: screenshot});
    }
    if (run.paste) {
      await page.reload();
      await shownDialogue(page);
      await paste(page, lines.join('\n') + '\n');
      assert.equal(await consoleText(page), rendering, 'the same lines pasted at once');
    }
  });
}

await check('at the result, Enter starts a new duel with the line typed there', async (page) => {
  const start = await consoleText(page);
  await paste(page, read('worked_run.in') + '5\n6\n');  // lines after the result go nowhere
  assert.equal(await dialogue(page), read('worked_run.expected'));
  assert.equal((await echoes(page)).length, inputLines('worked_run').length);
  assert.ok(await page.isVisible('#again'));
  await page.keyboard.press('Enter');  // nothing typed: the banner again
  assert.equal(await consoleText(page), start);
  assert.ok(!(await page.isVisible('#again')));
  await typeLine(page, '20');
  const now = await dialogue(page);
  assert.ok(read('worked_run.expected').startsWith(now) && now.endsWith('\tЛОВКОСТЬ: '), now);
  assert.deepEqual(await echoes(page), ['20\n']);
  // Typed at the result, shown as it is typed, and sent as a paste of it would be.
  await paste(page, inputLines('worked_run').slice(1).join('\n') + '\n');
  assert.ok(await page.isVisible('#again'));
  await page.keyboard.type('20 15');
  assert.equal(await page.textContent('#typed'), '20 15');
  await page.keyboard.press('Enter');
  assert.ok(!(await page.isVisible('#again')));
  assert.deepEqual(await echoes(page), ['20 15\n']);
  assert.ok((await dialogue(page)).endsWith('\tИНТУИЦИЯ: '));
});

await check('Backspace edits the line, and typed markup stays text', async (page) => {
  const line = '<img src=x onerror="document.title=1"><b>5</b>';
  await page.keyboard.type(line + '7');
  await page.keyboard.press('Backspace');
  await page.keyboard.press('Enter');
  assert.deepEqual(await echoes(page), [line + '\n']);
  assert.equal(await page.$$eval('#screen *', (all) => all.filter((e) => e.tagName !== 'SPAN').length), 0);
  // The same question reads the next line, with no new prompt.
  assert.match(await dialogue(page), /\tСИЛА: \$ЭТО НЕ ЧИСЛО!!! ПОПРОБУЙ ЕЩЕ РАЗ!!!\$\n$/);
});

const activeId = (page) => page.evaluate(() => document.activeElement.id);
const inputValue = (page) => page.inputValue('#line');

await check('Escape and Назад take back the last line, back to the banner', async (page) => {
  const seen = [await consoleText(page)];  // the console after each line
  for (const line of ['20', 'x', '15']) {
    await typeLine(page, line);
    seen.push(await consoleText(page));
  }
  const back = page.getByRole('button', {name: 'Назад'});
  for (const [take, left] of [['Escape', 2], ['button', 1], ['Escape', 0], ['Escape', 0]]) {
    if (take === 'Escape') await page.keyboard.press('Escape'); else await back.click();
    assert.equal(await consoleText(page), seen[left], `${take}, ${left} lines left`);
  }
  assert.ok(await back.isDisabled(), 'nothing to take back at the banner');
  assert.equal(await activeId(page), 'line', 'a click on Назад leaves the focus in the input');

  // At the result: the last question waits again, and its answer brings the result back.
  const lines = inputLines('worked_run');
  await paste(page, lines.slice(0, -1).join('\n') + '\n');
  const waiting = await consoleText(page);
  await typeLine(page, lines.at(-1));
  const result = await consoleText(page);
  await page.keyboard.press('Escape');
  assert.equal(await consoleText(page), waiting);
  assert.ok(!(await page.isVisible('#again')));
  await typeLine(page, lines.at(-1));
  assert.equal(await consoleText(page), result);
});

await check('↑ and ↓ bring back earlier lines for editing', async (page) => {
  await typeLine(page, '20');
  await typeLine(page, '15');
  await page.keyboard.type('1');  // being typed, and kept while earlier lines are looked at
  for (const [key, value] of [['ArrowUp', '15'], ['ArrowUp', '20'], ['ArrowUp', '20'],
    ['ArrowDown', '15'], ['ArrowDown', '1'], ['ArrowDown', '1'], ['ArrowUp', '15']]) {
    await page.keyboard.press(key);
    assert.equal(await inputValue(page), value, `${key} to "${value}"`);
    assert.equal(await page.textContent('#typed'), value, 'the line on the screen');
  }
  await page.keyboard.press('Backspace');
  await typeLine(page, '2');
  assert.deepEqual(await echoes(page), ['20\n', '15\n', '12\n']);
  await page.keyboard.press('ArrowUp');
  assert.equal(await inputValue(page), '12');
});

// What ↑ offers after each line sent, pressed four times from the line being typed: a line that
// holds only blanks is never offered, nor a repeat of the line before it.
await check('↑ offers each line sent but blank ones and repeats', async (page) => {
  const offered = async () => {
    const seen = [];
    for (let i = 0; i < 4; ++i) {
      await page.keyboard.press('ArrowUp');
      seen.push(await inputValue(page));
    }
    for (let i = 0; i < 4; ++i) await page.keyboard.press('ArrowDown');
    assert.equal(await inputValue(page), '', 'back to the empty line being typed');
    return seen;
  };
  for (const [sent, expected] of [
    ['', ['', '', '', '']],
    ['   ', ['', '', '', '']],
    ['20', ['20', '20', '20', '20']],
    ['\u00a0', ['20', '20', '20', '20']],
    ['20', ['20', '20', '20', '20']],
    ['x', ['x', '20', '20', '20']],
    ['', ['x', '20', '20', '20']],
    [' 15 ', [' 15 ', 'x', '20', '20']],
    ['15', ['15', ' 15 ', 'x', '20']],
  ]) {
    await typeLine(page, sent);
    assert.deepEqual(await offered(), expected, `after "${sent}"`);
  }
});

await check('Tab moves the focus, and typing anywhere goes to the console', async (page) => {
  await typeLine(page, '20');
  await page.keyboard.press('Tab');
  assert.equal(await activeId(page), 'back', 'Tab leaves the input');
  await page.keyboard.type('1');  // on a button
  assert.deepEqual([await activeId(page), await inputValue(page)], ['line', '1']);
  await page.evaluate(() => document.activeElement.blur());
  await page.keyboard.type('5');  // with the focus on nothing
  assert.deepEqual([await activeId(page), await inputValue(page)], ['line', '15']);
  await page.keyboard.press('Enter');
  // A blank on a button presses it: here it takes back 15.
  await page.focus('#back');
  await page.keyboard.press(' ');
  assert.deepEqual(await echoes(page), ['20\n']);
  assert.equal(await inputValue(page), '');
  await page.locator('#scroll').click();
  assert.equal(await activeId(page), 'line', 'a click on the screen');
});

await check('pastes: at the result, inside a line, and one without data', async (page) => {
  await paste(page, read('worked_run.in'));
  assert.equal(await dialogue(page), read('worked_run.expected'));
  await paste(page, '20\n15\n1');  // a new duel with these lines, and 1 being typed
  assert.ok(!(await page.isVisible('#again')));
  assert.deepEqual(await echoes(page), ['20\n', '15\n']);
  assert.ok((await dialogue(page)).endsWith('\tИНТУИЦИЯ: '));
  // Into the middle of a line: it sends what the paste ends, and the caret follows the paste.
  await page.keyboard.type('8');
  await page.keyboard.press('ArrowLeft');
  await paste(page, '2\n3');
  assert.deepEqual(await echoes(page), ['20\n', '15\n', '12\n']);
  await page.keyboard.type('0');
  assert.equal(await inputValue(page), '308');
  // Lighthouse sends every input a paste event without data: it is not refused, and it is harmless.
  const refused = await page.$eval('#line', (input) =>
    !input.dispatchEvent(new ClipboardEvent('paste', {bubbles: true, cancelable: true})));
  assert.equal(refused, false);
  assert.deepEqual(await echoes(page), ['20\n', '15\n', '12\n']);
});

await check('a paste before the module has loaded is sent once it has', async (page) => {
  await page.waitForFunction(() => 'duelcalcAsked' in window);
  await paste(page, read('worked_run.in'));
  assert.equal(await consoleText(page), '');
  await page.evaluate(() => window.loadModule());
  await shownDialogue(page);
  assert.equal(await dialogue(page), read('worked_run.expected'));
  assert.equal((await echoes(page)).length, inputLines('worked_run').length);
}, {hold: true});

// Pastes that grow the module's memory, each in a page of its own, must still show the whole
// dialogue: one whose run writes more than the memory holds, and one whose lines take more.
{
  // A thousand rejected passes. The dialogue is late_rejection's with its rejected pass and the
  // message after it repeated: each pass shows the same menus as the last one, which reaches the
  // result.
  const lines = inputLines('late_rejection');
  const passes = 1000;
  const rejection = '$ГОНИШЬ!!! НЕТ ТАКОГО ВАРИАНТА!! ПОПРОБУЙ ЕЩЕ РАЗ!!!$';
  const [first, last] = read('late_rejection.expected').split(rejection);
  const menus = last.slice(0, last.indexOf('\n_') + 1);
  const pastes = [{
    what: 'a long run',
    input: [...lines.slice(0, 12), ...Array(passes).fill(lines.slice(12, 30)).flat(), ...lines.slice(30)],
    expected: first + (rejection + menus).repeat(passes - 1) + rejection + last,
  }, {
    // A worked run, and after its result a line of 17 million characters, which goes nowhere.
    what: 'long lines',
    input: [...inputLines('worked_run'), 'x'.repeat(17e6)],
    expected: read('worked_run.expected'),
    echoed: inputLines('worked_run').length,
  }];
  for (const {what, input, expected, echoed = input.length} of pastes) {
    await check(`a paste that grows the module's memory is shown whole: ${what}`, async (page) => {
      const memory = () => page.evaluate(() => window.duelcalcModule.HEAPU8.length);
      const before = await memory();
      await paste(page, input.join('\n') + '\n');
      assert.ok((await memory()) > before, 'the memory grew');
      assert.equal(await dialogue(page), expected);
      assert.equal((await echoes(page)).length, echoed);
    }, {hold: false});
  }
}

await check('the answer box is named by its question', async (page) => {
  const name = () => page.getAttribute('#line', 'aria-label');
  const lines = inputLines('worked_run');
  for (const [sent, question] of [[[], 'СИЛА'], [['x'], 'СИЛА'], [['20', '15'], 'ИНТУИЦИЯ'],
    [lines.slice(2, 12), 'ВЫБЕРЕТЕ ТИП СВОЕГО ОРУЖИЯ'], [['2'], 'ВЫБЕРИТЕ СВОЕ ОРУЖИЕ ИЗ СПИСКА']]) {
    for (const line of sent) await typeLine(page, line);
    assert.equal(await name(), `Ответ: ${question}`);
  }
  await paste(page, lines.slice(13).join('\n') + '\n');
  assert.equal(await name(), 'Новый поединок (Enter)');
});

await check('the guide Readme.txt on the page, over the console', async (page) => {
  await typeLine(page, '20');
  await page.keyboard.type('1');
  const before = await consoleText(page);
  await page.getByRole('button', {name: 'Readme.txt'}).click();
  const guide = page.getByRole('dialog', {name: 'Readme.txt'});
  assert.ok(await guide.isVisible());
  assert.equal(await guide.locator('pre').textContent(), readFileSync(readmePath, 'utf8'));
  await expectAccessible(page, 'with the guide open');
  await page.keyboard.press('Escape');  // closes the guide, and takes nothing back
  assert.ok(!(await guide.isVisible()));
  assert.equal(await consoleText(page), before);
  assert.equal(await inputValue(page), '1');
  await page.getByRole('button', {name: 'Readme.txt'}).click();
  await guide.getByRole('button', {name: 'Закрыть'}).click();
  assert.ok(!(await guide.isVisible()));
  assert.equal(await consoleText(page), before);
});

// On a phone the text keeps a legible size and the lines wrap; the dialogue stays the same text.
const rows = (page, chars) => page.evaluate((chars) => {
  const range = document.createRange();
  range.setStart(document.querySelector('#log .dialogue').firstChild, 0);
  range.setEnd(document.querySelector('#log .dialogue').firstChild, chars);
  return new Set(Array.from(range.getClientRects(), (rect) => rect.top)).size;
}, chars);
const fontSize = (page) =>
  page.$eval('#screen', (screen) => parseFloat(getComputedStyle(screen).fontSize));
const overflow = (page) => page.evaluate(() => {
  const wider = (element) => element.scrollWidth - element.clientWidth;
  return {page: wider(document.documentElement), screen: wider(document.getElementById('scroll'))};
});

await check('phone: a tap brings up the input, and the text is legible and wraps', async (page) => {
  await page.$eval('#line', (input) => input.blur());
  await page.tap('#screen');
  assert.equal(await activeId(page), 'line');
  assert.ok((await fontSize(page)) >= 12, 'the font size');
  assert.deepEqual(await overflow(page), {page: 0, screen: 0}, 'nothing wider than the screen');
  assert.ok((await rows(page, 80)) > 1, 'the banner\'s line of 80 stars wraps');
  await typeLine(page, '20');
  assert.deepEqual(await echoes(page), ['20\n']);
  assert.ok(read('worked_run.expected').startsWith(await dialogue(page)));
  await page.screenshot({path: join(shots, 'phone.png')});
}, {device: devices['Pixel 7']});

await check('phone: turned at the result, the result stays in view', async (page) => {
  await paste(page, read('worked_run.in'));
  for (const viewport of [{width: 915, height: 412}, {width: 412, height: 915}]) {
    await page.setViewportSize(viewport);
    await nextFrame(page);
    const seen = await page.evaluate(() => {
      const report = document.querySelector('#log .report').getBoundingClientRect();
      const cursor = document.getElementById('cursor').getBoundingClientRect();
      const screen = document.getElementById('scroll').getBoundingClientRect();
      const inside = (box) => box.top >= Math.max(0, screen.top) &&
          box.bottom <= Math.min(innerHeight, screen.bottom);
      return {report: inside(report), cursor: inside(cursor)};
    });
    assert.deepEqual(seen, {report: true, cursor: true}, JSON.stringify(viewport));
  }
}, {device: devices['Pixel 7']});

// Browser zoom at 200% is twice the CSS pixel on half the width: the text must be twice its size.
{
  const sizes = [];
  for (const [zoom, width, height] of [[1, 1280, 720], [2, 640, 360]]) {
    await check(`zoom ${zoom * 100}%`, async (page) => {
      const column = await page.$eval('#cursor', (cursor) => cursor.getBoundingClientRect().width);
      sizes.push(column * zoom);
      assert.deepEqual(await overflow(page), {page: 0, screen: 0}, 'the lines wrap');
      if (sizes.length === 2) assert.ok(Math.abs(sizes[1] / sizes[0] - 2) < 0.01, String(sizes));
    }, {device: {viewport: {width, height}, deviceScaleFactor: zoom}});
  }
}

// With scroll bars shown, as Windows draws them: 80 columns fit beside one.
await check('80 columns beside a scroll bar', async (page) => {
  await paste(page, read('worked_run.in'));
  const bar = await page.$eval('#scroll', (scroll) => scroll.offsetWidth - scroll.clientWidth);
  assert.ok(bar > 0, 'a scroll bar is drawn');
  assert.equal(await rows(page, 80), 1, 'the banner\'s line of 80 stars in one row');
  await page.screenshot({path: join(shots, 'desktop-result.png')});
}, {on: withScrollbars, device: {viewport: {width: 1280, height: 720}}});

await check('phone 390 pixels wide, with scroll bars shown', async (page) => {
  await paste(page, read('worked_run.in'));
  assert.equal(await dialogue(page), read('worked_run.expected'));
  await page.screenshot({path: join(shots, 'phone-result.png')});
}, {on: withScrollbars, device: {...devices['Pixel 7'], viewport: {width: 390, height: 844}}});

// On a touch screen every control and link is at least 44 pixels tall, whatever is shown: both
// views, before the module has loaded and at the console's result, and the guide.
await check('a touch screen: every control and link at least 44 px tall', async (page) => {
  assert.ok(await page.evaluate(() => matchMedia('(pointer: coarse)').matches), 'a coarse pointer');
  const expectTall = async (when) => {
    const {controls} = await survey(page);
    assert.ok(controls.length > 3, when);
    assert.deepEqual(controls.filter((c) => c.height < 44).map((c) => `${c.what} ${c.height}`), [], when);
  };
  await expectTall('the console, loading');
  await page.click('#show-planner');
  // Until the module has filled its form, the planner shows nothing to press: the banner's alone.
  assert.deepEqual((await survey(page)).controls.map((c) => [c.what, c.height >= 44]),
      [['show-console', true], ['show-planner', true], ['show-guide', true]], 'the planner, loading');
  await page.click('#show-console');
  await page.evaluate(() => window.loadModule());
  await shownDialogue(page);
  await expectTall('the console at the start');
  await paste(page, read('worked_run.in'));
  await expectTall('the console at the result');
  await page.click('#show-guide');
  await expectTall('the guide');
  await page.keyboard.press('Escape');
  await page.click('#to-planner');
  await page.fill('#field-0-0', 'x');
  await expectTall('the planner, with a field wrong');
  await page.fill('#field-0-0', '20');
  await expectTall('the planner at its result');
}, {hold: true, device: {viewport: {width: 390, height: 844}, hasTouch: true, isMobile: true}});

// Either colour scheme: the page around the console follows the system's, its text with a
// contrast of at least 4.5:1, the edges of its controls and its focus ring at least 3:1, in every
// state of both views; and axe-core finds nothing.
for (const scheme of ['dark', 'light']) {
  await check(`the ${scheme} colour scheme: contrast of text, edges and the focus ring`, async (page) => {
    const expectContrast = async (when) => {
      const {texts, controls} = await survey(page);
      const rings = await focusRings(page);
      assert.ok(rings.length > 0, when);
      assert.deepEqual({
        faint: texts.filter((t) => t.contrast < 4.5).map((t) => `${t.what} ${t.contrast.toFixed(2)}`),
        edges: controls.filter((c) => !c.disabled && !c.link && c.edge < 3).map((c) => `${c.what} ${c.edge.toFixed(2)}`),
        rings: rings.filter((r) => r.what !== 'line' && (r.style === 'none' || r.width < 2 || r.contrast < 3))
            .map((r) => `${r.what} ${r.style} ${r.width} ${r.contrast.toFixed(2)}`),
      }, {faint: [], edges: [], rings: []}, when);
      await expectAccessible(page, `${scheme}, ${when}`);
    };
    const {texts: [title]} = await survey(page, '#top');
    assert.ok(scheme === 'dark' ? title.background < 0.05 : title.background > 0.9, 'the page\'s background');
    await expectContrast('the console at the start');
    await typeLine(page, '20');
    await expectContrast('mid-duel');
    await paste(page, inputLines('worked_run').slice(1).join('\n') + '\n');
    await expectContrast('the console at the result');
    await page.click('#show-guide');
    await expectContrast('the guide');
    await page.keyboard.press('Escape');
    await page.click('#to-planner');
    await expectContrast('the planner');
    await page.fill('#field-0-0', 'x');
    await page.evaluate(() => { location.hash = '#v1/1'; });
    await page.waitForFunction(() => !document.getElementById('link-fault').hidden);
    await expectContrast('the planner with a field wrong and a link that did not open');
  }, {device: {colorScheme: scheme}});
}

await check('printed, the console gives its whole transcript, dark on white', async (page) => {
  await paste(page, read('worked_run.in'));
  const pages = await printed(page, async () => {
    await expectOnPaper(page, '#console-view');
    const scroll = await page.$eval('#scroll', (s) => ({scrolls: s.scrollHeight - s.clientHeight,
      controls: Array.from(document.querySelectorAll('button, a')).filter((c) => c.getClientRects().length).length}));
    assert.deepEqual(scroll, {scrolls: 0, controls: 0}, 'the whole transcript, and nothing to press');
    assert.equal(await rows(page, 80), 1, 'the banner\'s line of 80 stars in one row');
  });
  assert.ok(pages > 1, `${pages} pages`);
});

// The one file on a static web server works as it does from the disk.
const server = createServer((request, response) => {
  response.writeHead(200, {'Content-Type': 'text/html'}).end(readFileSync(pagePath));
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
await check('from a web server', async (page) => {
  await paste(page, read('worked_run.in'));
  assert.equal(await dialogue(page), read('worked_run.expected'));
}, {address: `http://127.0.0.1:${server.address().port}/duelcalc.html`});
server.close();

await browser.close();
await withScrollbars.close();
process.exit(exitStatus());
