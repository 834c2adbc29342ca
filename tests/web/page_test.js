// The web page in the system's Chromium: it must show the native program's dialogue for the same
// lines, start a new duel at the result, and fit a phone's screen.
//
//   CHROMIUM=<browser> node page_test.js <duelcalc.html> <tests/transcripts> <screenshot.png>
//
// The console holds the dialogue and, as a terminal shows it, the echo of each typed line at the
// point where it was typed. The dialogue alone (the console's text without the echo) must equal
// the native program's transcript of the same input (the .expected files, in UTF-8, which the
// native build's whole_run tests check byte for byte); the echo must be the typed lines, each
// just after the dialogue that was on the console when it was typed. Screenshots of the finished
// worked run (<screenshot.png>), of it half way (mid-duel.png) and of a phone (phone.png) are left
// beside the given one.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { dirname, join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { chromium, devices } from 'playwright-core';

const [pagePath, transcripts, screenshot] = process.argv.slice(2);
const url = pathToFileURL(pagePath).href;
const read = (name) => readFileSync(join(transcripts, name), 'utf8');
const inputLines = (name) => read(`${name}.in`).replace(/\n$/, '').split('\n');

const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM,
  args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'],
});
let failed = false;

async function check(name, body, {address = url, device = {}} = {}) {
  const context = await browser.newContext(device);
  // Nothing but the page itself may be loaded.
  const requests = [];
  context.on('request', (request) => {
    if (request.url() !== address && !request.url().startsWith('data:')) requests.push(request.url());
  });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  page.on('console', (message) => message.type() === 'error' && errors.push(message.text()));
  try {
    await page.goto(address);
    await page.waitForFunction(() => document.querySelector('#log .dialogue'), null, {timeout: 30000});
    await body(page);
    assert.deepEqual(errors, [], 'errors on the page');
    assert.deepEqual(requests, [], 'requests beyond the page');
    console.log(`ok: ${name}`);
  } catch (error) {
    failed = true;
    console.log(`FAILED: ${name}\n${error.stack}`);
  } finally {
    await context.close();
  }
}

const dialogue = (page) => page.$$eval('#log .dialogue', (spans) => spans.map((s) => s.textContent).join(''));
const echoes = (page) => page.$$eval('#log .echo', (spans) => spans.map((s) => s.textContent));
const consoleText = (page) => page.$eval('#log', (log) => log.textContent);

async function typeLine(page, line) {
  await page.keyboard.type(line);
  await page.keyboard.press('Enter');
}

async function paste(page, text) {
  await page.$eval('#line', (input, text) => {
    const data = new DataTransfer();
    data.setData('text/plain', text);
    input.dispatchEvent(new ClipboardEvent('paste', {clipboardData: data, bubbles: true, cancelable: true}));
  }, text);
}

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
    for (const [number, line] of lines.entries()) {
      const before = await dialogue(page);
      await typeLine(page, line);
      const now = await dialogue(page);
      assert.ok(now.startsWith(before), `the dialogue changed what it showed, at "${line}"`);
      rendering += line + '\n' + now.slice(before.length);
      if (run.name === 'worked_run' && number === 11) {  // the attributes typed
        await page.locator('#console').screenshot({path: join(dirname(screenshot), 'mid-duel.png')});
      }
    }
    assert.equal(await dialogue(page), expected);
    assert.equal(await consoleText(page), rendering, 'typed lines echoed where they were typed');
    assert.deepEqual(await echoes(page), lines.map((line) => line + '\n'));
    assert.equal(await page.isVisible('#again'), !run.unfinished, 'the new duel button');
    if (run.name === 'worked_run') {
      assert.match(expected, /ВЕРОЯТНОСТЬ ПОБЕДЫ: 52%\.\n/);
      await page.screenshot({path: screenshot});
    }
    if (run.paste) {
      await page.reload();
      await page.waitForFunction(() => document.querySelector('#log .dialogue'));
      await paste(page, lines.join('\n') + '\n');
      assert.equal(await consoleText(page), rendering, 'the same lines pasted at once');
    }
  });
}

await check('the new duel key starts again from the banner', async (page) => {
  const start = await consoleText(page);
  await paste(page, read('worked_run.in') + '5\n6\n');  // lines after the result go nowhere
  assert.equal(await dialogue(page), read('worked_run.expected'));
  assert.equal((await echoes(page)).length, inputLines('worked_run').length);
  assert.ok(await page.isVisible('#again'));
  await typeLine(page, '7');  // a line typed at the result goes nowhere; Enter starts again
  assert.equal(await consoleText(page), start);
  assert.ok(!(await page.isVisible('#again')));
  await typeLine(page, '20');
  const now = await dialogue(page);
  assert.ok(read('worked_run.expected').startsWith(now) && now.endsWith('\tЛОВКОСТЬ: '), now);
  assert.deepEqual(await echoes(page), ['20\n']);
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

await check('phone: a tap brings up the input, and 80 columns fit the width', async (page) => {
  await page.$eval('#line', (input) => input.blur());
  await page.tap('#screen');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'line');
  const fit = await page.evaluate(() => {
    const screen = document.getElementById('screen');
    const ruler = document.getElementById('ruler');
    return {
      viewport: document.documentElement.clientWidth,
      page: document.documentElement.scrollWidth,
      right: screen.getBoundingClientRect().right,
      columns: screen.clientWidth / (ruler.getBoundingClientRect().width / 10),
      overflow: screen.scrollWidth - screen.clientWidth,
    };
  });
  assert.ok(fit.page <= fit.viewport && fit.right <= fit.viewport, JSON.stringify(fit));
  assert.ok(Math.floor(fit.columns) === 80 && fit.overflow <= 0, JSON.stringify(fit));
  await typeLine(page, '20');
  assert.deepEqual(await echoes(page), ['20\n']);
  await page.screenshot({path: join(dirname(screenshot), 'phone.png')});
}, {device: devices['Pixel 7']});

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
process.exit(failed ? 1 : 0);
