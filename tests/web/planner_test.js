// The planner of the web page in the system's Chromium. Every setup it scores must give the
// percentage that the dialogue gives for the same answers, and the dialogue runs in the same
// page: "Сыграть в консоли" plays the setup's answers into the console view, whose result is the
// dialogue's own (the page test checks the console against the native program's transcripts).
//
//   CHROMIUM=<browser> node planner_test.js <duelcalc.html> <tests/transcripts> <screenshot dir>
//
// Leaves planner-desktop.png, planner-phone.png and planner-landscape.png in the screenshot folder:
// the worked run from the top of the page to its last list, with the scroll bars shown; also
// planner-invalid-*.png, the view at each size with a field invalid, planner-open-list.png,
// the options of a list with a long name at 390 px, and planner-changes-phone.png, the best set's
// changes open at 390 px with one unticked.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { devices } from 'playwright-core';
import { drawnWith, exitStatus, expectAccessible, expectOnPaper, launch, launchWithFonts, printed, report, roomOnSheet,
  survey, watch } from './harness.js';

const [pagePath, transcripts, shots] = process.argv.slice(2);
const fileUrl = pathToFileURL(pagePath).href;
const read = (name) => readFileSync(join(transcripts, name), 'utf8');

const kExample = 'v1/20,15,12,18,30,10,17,10,9,2,3,8,7,9,10/15,15,14,18,12,8,36,20,11,7,4,6,5,10,11';
// The items' lowest and highest numbers, weapon to earrings.
const kItemRanges = [[0, 41], [0, 20], [1, 12], [1, 7], [1, 4], [1, 10], [1, 8], [1, 10], [1, 11]];
const code = (user, enemy) => `v1/${user.join(',')}/${enemy.join(',')}`;
const sides = (text) => text.slice(3).split('/').map((side) => side.split(',').map(Number));

const browser = await launch();

// A test in a fresh browser context (its own localStorage), on a page opened at `fragment`.
async function check(name, body, {fragment = '', device = {}, address = fileUrl,
  permissions = [], on = browser} = {}) {
  const context = await on.newContext({...device, permissions});
  const watched = watch(context, (requested) => {
    const url = requested.split('#')[0];
    return url === address || url.startsWith('data:');
  });
  // `before` prepares the new page before it is opened.
  const open = async (at = fragment, before = async () => {}) => {
    const page = await context.newPage();
    await before(page);
    await page.goto(address + at);
    await page.waitForFunction(() => performance.getEntriesByName('planner-ready').length);
    return page;
  };
  await report(name, async () => {
    await body(await open(), open);
    watched.expectClean();
  });
  await context.close();
}

const probability = (page) => page.$eval('#probability', (e) => e.textContent);
// The address follows a change once it is shown: the page keeps an edit in a task of its own,
// queued before this one's, and timers of the same delay run in the order they were set.
const fragment = (page) => page.evaluate(() => new Promise((resolve) => setTimeout(resolve)).then(() => location.hash));
const formCode = (page) => page.evaluate(() => {
  const side = (s) => Array.from({length: 15}, (_, f) => document.getElementById(`field-${s}-${f}`).value);
  return `v1/${side(0).join(',')}/${side(1).join(',')}`;
});
const visible = (page, selector) => page.isVisible(selector);

async function setField(page, side, field, value) {
  await page.fill(`#field-${side}-${field}`, value);
}

// The console's result after "Сыграть в консоли", and its whole dialogue.
async function playInConsole(page) {
  await page.click('#to-console');
  assert.ok(await visible(page, '#console-view') && !(await visible(page, '#planner-view')));
  const dialogue = await page.$$eval('#log .dialogue', (spans) => spans.map((s) => s.textContent).join(''));
  return {percent: dialogue.match(/ВЕРОЯТНОСТЬ ПОБЕДЫ: (\d+)%\.\n/)?.[1] + '%', dialogue};
}


// A seeded generator, so that a failure comes back with the same setups.
function random(seed) {
  return () => {
    seed = (seed + 0x6d2b79f5) | 0;
    let t = Math.imul(seed ^ (seed >>> 15), 1 | seed);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}
// Valid setups over every field's whole range, with small values often enough to make ties.
function randomSetup(next) {
  const between = (low, high) => low + Math.floor(next() * (high - low + 1));
  const side = () => [
    ...Array.from({length: 6}, () => (next() < 0.5 ? between(-2, 3) : between(-32768, 32767))),
    ...kItemRanges.map(([low, high]) => between(low, high)),
  ];
  return code(side(), side());
}

// No items at all: the user behind in everything scores nothing.
const bare = [0, 0, 12, 7, 4, 10, 8, 10, 11];
const [exampleUser, exampleEnemy] = sides(kExample);
const table = [
  {name: 'the worked run', code: kExample, percent: '52%'},
  {name: 'equal fighters', code: code(exampleUser, exampleUser), percent: '50%'},
  {name: 'no losses on either side',
    code: code([20, 15, 12, 18, 30, 0, ...exampleUser.slice(6)], [15, 15, 14, 18, 0, 0, ...exampleEnemy.slice(6)])},
  {name: 'the user scores 0', code: code([5, 5, 5, 5, 0, 10, ...bare], [10, 10, 10, 10, 10, 2, ...bare]),
    percent: '20%', decision: /У вашего бойца 0 очков/},
  {name: 'the enemy scores 0', code: code([10, 10, 10, 10, 10, 2, ...bare], [5, 5, 5, 5, 0, 10, ...bare]),
    percent: '100%', decision: /У противника 0 очков/},
  {name: 'a quotient in a range with no band of its own (2.8 to 3)',
    code: 'v1/1,1,5,2,2,3,39,6,2,2,4,2,7,6,4/3,1,2,2,0,3,1,1,1,7,1,6,2,10,7', percent: '66%',
    decision: /2,9914.*Своего процента у этой полосы нет/},
  // 1.2 itself, in single precision a little above: the next band.
  {name: 'a quotient of 1.2', code: 'v1/1,2,3,1,3,4,26,4,5,4,2,3,7,9,8/4,5,5,3,2,5,28,7,8,2,1,6,8,2,5',
    percent: '52%', decision: /= 1,20000005\. Оно в полосе больше 1,2, до 1,4/},
  {name: 'a quotient of 2, a limit that single precision holds',
    code: 'v1/1,4,0,5,2,5,18,20,2,1,4,8,5,9,10/4,0,2,0,1,4,5,4,9,5,4,5,4,3,5', percent: '58%',
    decision: /= 2,0000\. Оно в полосе больше 1,8, до 2 включительно/},
  {name: 'a quotient above the highest limit, in the band with no upper one',
    code: 'v1/30,30,30,30,30,0,28,20,10,6,3,8,7,8,10/0,0,0,0,0,0,0,0,12,7,4,10,8,10,11', percent: '98%',
    decision: /= \d+,\d{4}\. Оно в полосе больше 6,4: 98%\.$/},
  // 29 / 32 = 0.90625 exactly, halfway between two of four decimals: rounded up, as it always was.
  {name: 'a quotient halfway between two of its four decimals',
    code: 'v1/-5038,-2,-28554,1,26009,3,5,18,12,7,1,1,2,8,11/3467,2,-4016,18210,1488,-15476,24,12,4,5,2,9,8,4,10',
    percent: '45%', decision: /^Отношение очков 29,0 \/ 32,0 = 0,9063\. Оно в полосе от 0,9 включительно до 1: 45%\.$/},
  {name: 'a quotient of 0.9, a little below in single precision',
    code: 'v1/1,3,0,4,1,4,25,7,12,3,4,5,1,10,2/4,4,1,5,0,1,5,10,6,1,4,5,6,4,6', percent: '40%',
    decision: /= 0,89999998\. Оно в полосе от 0,8 включительно до 0,9:/},
  // Knife 5 with the knife gloves; club 24 with the club helmet; the sword shield without a sword.
  {name: 'items that depend on their side\'s weapon class',
    code: code([20, 15, 12, 18, 30, 10, 5, 10, 12, 2, 4, 2, 8, 10, 11], [15, 15, 14, 18, 12, 8, 24, 9, 10, 7, 4, 10, 8, 10, 11]),
    rows: [[0, 'ПЕРЧАТКИ: ПЕРЧАТКИ УБИЙЦЫ', '+1,5'], [0, 'ЩИТ: РЫЦАРСКИЙ ЩИТ ЛЬВА', '+0,9'],
      [0, 'БРОНЯ: РУБАШКА МЕЧНИКА', '+1,4'], [1, 'ШЛЕМ: МАСКА МЕЛЬНИКА', '+6,8'],
      [1, 'БРОНЯ: РУБАШКА ДУБИНЬЩИКА', '+2,9']]},
];

const breakdownRows = (page, side) => page.$$eval(`#breakdown table:nth-of-type(${side + 1}) tr`,
    (rows) => rows.map((r) => [r.cells[0].textContent, r.cells[1].textContent]));

await check('the same answer as the console: a table of setups, each opened by its link', async (page, open) => {
  for (const setup of table) {
    const at = await open(`#${setup.code}`);
    const shown = await probability(at);
    if (setup.percent) assert.equal(shown, setup.percent, setup.name);
    assert.equal(await formCode(at), setup.code, setup.name);
    if (setup.decision) assert.match(await at.$eval('#decision', (e) => e.textContent), setup.decision, setup.name);
    for (const [side, head, amount] of setup.rows ?? []) {
      assert.ok((await breakdownRows(at, side)).some(([h, a]) => h === head && a === amount),
          `${setup.name}: ${head} ${amount}`);
    }
    assert.equal((await playInConsole(at)).percent, shown, setup.name);
    await at.close();
  }
});

await check('the same answer as the console: 400 random setups', async (page) => {
  const next = random(20261222);
  const setups = Array.from({length: 400}, () => randomSetup(next));
  const results = await page.evaluate(async (setups) => {
    const results = [];
    for (const setup of setups) {
      const opened = new Promise((resolve) => addEventListener('hashchange', resolve, {once: true}));
      location.hash = setup;
      await opened;
      const planner = document.getElementById('probability').textContent;
      document.getElementById('to-console').click();
      const shown = document.getElementById('console-view').textContent.match(/ВЕРОЯТНОСТЬ ПОБЕДЫ: (\d+)%\.\n/);
      results.push({setup, planner, console: shown && `${shown[1]}%`});
    }
    return results;
  }, setups);
  for (const result of results) assert.equal(result.planner, result.console, result.setup);
  // The draw reaches more than one band.
  assert.ok(new Set(results.map((r) => r.planner)).size > 10);
});

await check('the page\'s scripts leave one global of their own, the module\'s loader', async (page) => {
  const globals = await page.evaluate(() => {
    const blank = document.createElement('iframe');
    document.body.append(blank);
    const own = new Set(Object.getOwnPropertyNames(blank.contentWindow));
    blank.remove();
    return Object.getOwnPropertyNames(window).filter((name) => !own.has(name) && !/^\d+$/.test(name));
  });
  assert.deepEqual(globals, ['createDuelcalc']);
});

// An option's text: the entry's whole name, then the probability
// picking it gives and the change to its side's final score, and ★ on the best set's entries.
const kOption = /^(.+) — (\d+)% (±0|[+−]\d+,\d)( ★)?$/;

await check('each option shows what picking it gives: the result, and its side\'s change', async (page) => {
  // The weapon and armour lists start with their none entries, then their classes and types.
  const groups = await page.$eval('#field-0-6', (s) => [s.options[0].text.replace(/ — .*/, ''),
    ...Array.from(s.querySelectorAll('optgroup'), (g) => g.label)]);
  assert.deepEqual(groups, ['БЕЗ ОРУЖИЯ', 'НОЖИ И КАСТЕТЫ', 'МЕЧИ', 'ДУБИНЫ И МОЛОТЫ', 'ТОПОРЫ']);
  const armour = await page.$eval('#field-1-7', (s) => [s.options[0].text.replace(/ — .*/, ''),
    ...Array.from(s.querySelectorAll('optgroup'), (g) => `${g.label} ${g.children.length}`)]);
  assert.deepEqual(armour, ['БЕЗ БРОНИ', 'ЛЕГКАЯ БРОНЯ 12', 'ТЯЖЕЛАЯ БРОНЯ 8']);
  const sword = (side) => page.$eval(`#field-${side}-6`, (s) => s.querySelector('option[value="17"]').text);
  assert.equal(await sword(0), 'МЕЧ КРАСОТЫ — 52% ±0');
  assert.equal(await sword(1), 'МЕЧ КРАСОТЫ — 54% −8,5');
  assert.equal(await page.$eval('#field-1-11', (s) => s.options[s.options.length - 1].text), 'БЕЗ ПЕРЧАТОК — 52% −3,0');
  const next = random(7);
  for (const setup of [kExample, randomSetup(next), randomSetup(next), randomSetup(next)]) {
    await page.evaluate((setup) => { location.hash = setup; }, setup);
    await page.waitForFunction((setup) => location.hash === `#${setup}` &&
        document.getElementById('field-0-0').value === setup.slice(3).split(',')[0], setup);
    const wrong = await page.evaluate((pattern) => {
      const option = new RegExp(pattern);
      // A side's final score as the breakdown shows it, in tenths.
      const total = (side) => Math.round(10 * Number(document.querySelector(
          `#breakdown table:nth-of-type(${side + 1}) tr:last-child td`).textContent.replace(',', '.')));
      const shownChange = (tenths) => (tenths === 0 ? '±0' :
        `${tenths > 0 ? '+' : '−'}${Math.floor(Math.abs(tenths) / 10)},${Math.abs(tenths) % 10}`);
      const wrong = [];
      const stars = [];
      for (const select of document.querySelectorAll('#planner select')) {
        const side = Number(select.id.split('-')[1]);
        const kept = select.value;
        const before = total(side);
        const read = Array.from(select.options, (o) => {
          const [, , percent, change, star] = o.text.match(option) ?? [];
          return {option: o, percent, change, starred: Boolean(star),
            tenths: change === '±0' ? 0 : Math.round(Number(change?.replace('−', '-').replace(',', '.')) * 10)};
        });
        // ★ marks one entry of each of the user's lists, the best set's, and none of the enemy's.
        const starred = read.filter((r) => r.starred).map((r) => r.option.value);
        if (starred.length !== (side === 0 ? 1 : 0)) wrong.push(`${select.id}: ${starred.length} ★`);
        if (side === 0) stars.push([select, starred[0]]);
        for (const {option: o, percent, change, starred, tenths} of read) {
          if (!percent) {
            wrong.push(`${select.id} "${o.text}"`);
            continue;
          }
          select.value = o.value;
          select.dispatchEvent(new Event('input'));
          const shown = document.getElementById('probability').textContent;
          if (shown !== `${percent}%`) wrong.push(`${select.id} ${o.text}: ${shown}`);
          const moved = shownChange(total(side) - before);
          if (moved !== change) wrong.push(`${select.id} ${o.text}: the score moved ${moved}`);
        }
        select.value = kept;
        select.dispatchEvent(new Event('input'));
      }
      // The starred entries together are the best set: they give its probability.
      const now = document.getElementById('probability').textContent;
      const best = document.getElementById('best-text').textContent.match(/(\d+)%/)?.[0] ?? now;
      const kept = stars.map(([select]) => select.value);
      for (const [select, value] of stars) {
        select.value = value;
        select.dispatchEvent(new Event('input'));
      }
      const worn = document.getElementById('probability').textContent;
      if (worn !== best) wrong.push(`the starred entries give ${worn}, the best set ${best}`);
      stars.forEach(([select], i) => {
        select.value = kept[i];
        select.dispatchEvent(new Event('input'));
      });
      return wrong;
    }, kOption.source);
    assert.deepEqual(wrong, [], setup);
  }
}, {fragment: `#${kExample}`});

// The setups of best_sets.in, each with the line that the native `duelcalc --batch --best` writes
// for it: its probability, and the code of the setup with the best set on (best_sets.expected,
// which the native suite's page_best_sets checks against the program).
const tableLines = (name) => readFileSync(new URL(name, import.meta.url), 'utf8').split('\n')
    .filter((line) => line && !line.startsWith('#'));
const bestSets = tableLines('best_sets.in').map((setup, i) => {
  const [percent, best] = tableLines('best_sets.expected')[i].split(' ');
  return {setup, percent, best};
});

await check('the best set: the one --batch --best finds, put on by its button', async (page, open) => {
  await page.close();
  assert.equal(bestSets.length, 12);
  for (const {setup, percent, best} of bestSets) {
    const at = await open(`#${setup}`);
    const text = await at.textContent('#best-text');
    if (best === setup) {
      assert.equal(text, 'Лучший комплект уже надет', setup);
      assert.ok(await at.isDisabled('#best-set'), setup);
    } else {
      assert.match(text, /^Лучший комплект: \d+% \(поменять (1 вещь|[2-4] вещи|[5-9] вещей)\)$/, setup);
      assert.equal(text.match(/(\d+)%/)[1], percent, setup);
      const before = await probability(at);
      await at.click('#best-set');
      assert.equal(await probability(at), `${percent}%`, setup);
      assert.equal(await formCode(at), best, setup);
      assert.equal(await fragment(at), `#${best}`, 'in the link at once');
      assert.equal(await at.textContent('#was'), before === `${percent}%` ? '' : `${before} → `, setup);
      assert.equal(await at.textContent('#best-text'), 'Лучший комплект уже надет');
      assert.ok(await at.isDisabled('#best-set'));
      assert.equal(await at.evaluate(() => document.activeElement.id), 'best-text', 'focus kept');
      await at.goBack();
      await at.waitForFunction((setup) => location.hash === `#${setup}`, setup);
      assert.equal(await formCode(at), setup, 'Back takes the best set off');
    }
    await at.close();
  }
});

await check('the worked run: its distances, the enemy\'s strongest answer, and an edit\'s change', async (page) => {
  const texts = () => page.evaluate(() => ['band-distance', 'best-text', 'answer-text', 'was']
      .map((id) => document.getElementById(id).textContent));
  assert.deepEqual(await texts(), ['до 54%: ещё 6,1 очка; до 50%: при потере 2,2 очка',
    'Лучший комплект: 56% (поменять 5 вещей)', 'Сильнейший ответ противника: 35% (поменять 7 вещей)', '']);
  await page.click('#strongest-answer');
  assert.equal(await probability(page), '35%');
  assert.equal((await texts())[2], 'Сильнейший ответ противника уже надет');
  assert.ok(await page.isDisabled('#strongest-answer'));
  const [user, enemy] = sides(await fragment(page).then((f) => f.slice(1)));
  assert.deepEqual(user, exampleUser, 'the answer is the enemy\'s');
  assert.notDeepEqual(enemy, exampleEnemy);
  // The result and its change are the most prominent text of the view.
  assert.equal(await page.textContent('#change'), '52% → 35%');
  const sizes = await page.evaluate(() => {
    const size = (e) => parseFloat(getComputedStyle(e).fontSize);
    const others = Array.from(document.querySelectorAll('#planner-view *')).filter((e) => e.offsetParent !== null &&
        !e.closest('#change') && Array.from(e.childNodes).some((n) => n.nodeType === 3 && n.textContent.trim()));
    return {change: size(document.getElementById('probability')), was: size(document.getElementById('was')),
      others: Math.max(...others.map(size))};
  });
  assert.ok(sizes.change === sizes.was && sizes.change > sizes.others, JSON.stringify(sizes));
  // An edit that leaves the result as it is shows no change.
  await setField(page, 0, 0, ' 20 ');
  assert.equal(await page.textContent('#change'), '35%');
  // While a field is invalid the last figures stay, out of date, with nothing to put on; the change
  // then counts from the last result.
  const before = await texts();
  await setField(page, 0, 0, 'x');
  assert.deepEqual(await texts(), before);
  assert.ok(await visible(page, '#stale') && await visible(page, '#form-note'));
  assert.ok(await page.isDisabled('#best-set') && await page.isDisabled('#strongest-answer'));
  await setField(page, 0, 0, '20');
  assert.equal(await page.textContent('#change'), '35%');
  await page.click('#reset');
  assert.equal(await page.textContent('#change'), '35% → 52%');
  await expectAccessible(page, 'with the best set and the answer');
}, {fragment: `#${kExample}`});

// The advice in full: each set as the list of its changes, each with a box, all ticked at first,
// the figure that the ticked ones give, and "Надеть" putting on the ticked ones only; each list
// changed says what it held before until it is edited, and Back undoes the whole step. On a
// phone the first screen holds the result, the distances and the best set's line and button.
const kBestChanges = ['ОРУЖИЕ: МЕЧ КРАСОТЫ → МОЛОТ ОПРАВДАНИЯ', 'БРОНЯ: РУБАШКА МЕЧНИКА → БРОНЯ ТИТАНОВ',
  'ШЛЕМ: ЭЛИТНЫЙ ШЛЕМ ЗАЩИТЫ ОТ ОГНЯ → МАСКА МЕЛЬНИКА', 'ЩИТ: РЫЦАРСКИЙ ЩИТ ЛЬВА → ЩИТ ПЕГАСА',
  'АМУЛЕТ: КУЛОН ОГНЕННЫЙ ДУХ → ДРАКОНЫ-БЛИЗНЕЦЫ'];
const changesOf = (page, place) => page.$$eval(`${place} li`, (items) => items.map((li) => ({
  text: li.textContent, ticked: li.querySelector('input').checked})));
const ticked = (page, place) => page.textContent(`${place} .ticked`);
const wasMarks = (page) => page.$$eval('.was-item:not([hidden])', (marks) => marks.map((m) => `${m.id} ${m.textContent}`));
await check('the best set\'s changes: ticked, scored, put on one unticked, marked, undone by Back', async (page) => {
  const firstScreen = await page.evaluate(() => ['probability', 'band-distance', 'best-text', 'best-set'].map((id) => {
    const box = document.getElementById(id).getBoundingClientRect();
    return box.height > 0 && box.top >= 0 && box.bottom <= innerHeight;
  }));
  assert.deepEqual(firstScreen, [true, true, true, true], 'on the first screen');
  assert.ok(!(await visible(page, '#best-changes li')), 'the list opens on demand');
  await page.click('#best-details summary');
  assert.deepEqual(await changesOf(page, '#best-changes'), kBestChanges.map((text) => ({text, ticked: true})));
  assert.equal(await ticked(page, '#best-changes'), 'С отмеченными: 56%');
  // Each box unticked in turn, then the helmet alone: the figure follows, and the button takes
  // what is ticked; with nothing ticked there is nothing to put on.
  const boxes = await page.$$('#best-changes input');
  const figures = [];
  for (const box of boxes) {
    await box.uncheck();
    figures.push(await ticked(page, '#best-changes'));
  }
  assert.deepEqual(figures, ['С отмеченными: 54%', 'С отмеченными: 52%', 'С отмеченными: 52%', 'С отмеченными: 52%',
    'С отмеченными: —']);
  assert.ok(await page.isDisabled('#best-set'));
  for (const [i, box] of boxes.entries()) if (i !== 2) await box.check();
  const figure = await ticked(page, '#best-changes');
  await expectAccessible(page, 'the best set\'s changes, one unticked');
  await page.$eval('#best-details', (details) => details.scrollIntoView({block: 'center'}));
  await page.screenshot({path: join(shots, 'planner-changes-phone.png')});
  await page.click('#best-set');
  assert.equal(`С отмеченными: ${await probability(page)}`, figure, 'the figure is the result put on');
  const worn = await page.$$eval('#fighter-0 select', (lists) => lists.map((l) => l.selectedOptions[0].text.split(' — ')[0]));
  assert.deepEqual([6, 7, 8, 9, 13].map((f) => worn[f - 6]), ['МОЛОТ ОПРАВДАНИЯ', 'БРОНЯ ТИТАНОВ',
    'ЭЛИТНЫЙ ШЛЕМ ЗАЩИТЫ ОТ ОГНЯ', 'ЩИТ ПЕГАСА', 'ДРАКОНЫ-БЛИЗНЕЦЫ']);
  assert.deepEqual(sides(await formCode(page))[1], exampleEnemy);
  assert.deepEqual(await wasMarks(page), ['field-0-6-was было: МЕЧ КРАСОТЫ', 'field-0-7-was было: РУБАШКА МЕЧНИКА',
    'field-0-9-was было: РЫЦАРСКИЙ ЩИТ ЛЬВА', 'field-0-13-was было: КУЛОН ОГНЕННЫЙ ДУХ']);
  await expectAccessible(page, 'the lists marked with what they held');
  // An edit of a list takes its mark away, the others stay; Back undoes the whole step.
  await page.selectOption('#field-0-7', '1');
  assert.deepEqual((await wasMarks(page)).map((m) => m.split(' ')[0]), ['field-0-6-was', 'field-0-9-was', 'field-0-13-was']);
  await page.goBack();
  await page.waitForFunction((code) => location.hash === `#${code}`, kExample);
  assert.deepEqual([await formCode(page), await probability(page), await wasMarks(page)], [kExample, '52%', []]);
}, {fragment: `#${kExample}`, device: {...devices['iPhone 13'], viewport: {width: 390, height: 844}}});

// The way up, the safest set with what the set worn now holds at worst, and the values that would
// help, each from the plan; a step of the way up put on by its own button.
await check('the way up, the safest set and the values that would help', async (page) => {
  await page.$$eval('#sets details', (all) => all.forEach((d) => { d.open = true; }));
  const lines = () => page.$$eval('#way-up .set-line, #worst-now, #safest .set-line, #helpful li',
      (all) => all.map((e) => e.textContent));
  assert.deepEqual(await lines(), ['2 вещи: 54%', '5 вещей: 56%',
    'Надетый комплект: не меньше 35% против любых вещей противника',
    'Надёжный комплект: не меньше 50% против любых вещей противника (поменять 6 вещей)',
    'Рост одного значения не поднимает 52%']);
  assert.deepEqual((await changesOf(page, '#way-up')).slice(0, 2).map((c) => c.text), [kBestChanges[1], kBestChanges[3]]);
  assert.equal((await changesOf(page, '#safest')).length, 6);
  await expectAccessible(page, 'every part of the advice open');
  await page.emulateMedia({colorScheme: 'dark'});
  await expectAccessible(page, 'every part of the advice open, dark');
  await page.click('#way-up button >> nth=0');
  assert.equal(await probability(page), '54%');
  assert.equal((await lines())[0], '3 вещи: 56%', 'the way up counts from the new setup');
  // A setup where one value helps.
  await page.click('#reset');
  await setField(page, 0, 4, '10');
  assert.deepEqual(await page.$$eval('#helpful li', (all) => all.map((e) => e.textContent)), ['ПОБЕДЫ 13 (сейчас 10): 52%']);
  // While a field is wrong, no set can be put on.
  const wearable = () => page.$$eval('#best-changes button, #way-up button, #safest button',
      (all) => all.map((b) => !b.disabled));
  assert.ok((await wearable()).every(Boolean));
  await setField(page, 0, 0, 'x');
  assert.deepEqual((await wearable()).filter(Boolean), []);
}, {fragment: `#${kExample}`});

// "Мои вещи": the searches take only the items ticked, the lists mark the others, the link carries
// them; a swap leaves them, "Сбросить" forgets them, a link without them owns everything and one
// with an empty part nothing but what is worn.
await check('the owned items: ticked, searched, marked, carried in the link', async (page, open) => {
  const weaponBoxes = (at) => at.$$eval('#mine .mine-menu:first-child input', (boxes) =>
    boxes.filter((b) => b.checked).map((b) => `${b.parentElement.textContent}${b.disabled ? ' (надето)' : ''}`));
  const owned = async (at) => (await fragment(at)).split('/')[3];
  await page.click('#mine-details summary');
  assert.equal((await weaponBoxes(page)).length, 41, 'everything owned');
  assert.equal(await owned(page), undefined);
  await page.click('button[aria-label="ничего: ОРУЖИЕ"]');
  assert.deepEqual(await weaponBoxes(page), ['МЕЧ КРАСОТЫ (надето)']);
  assert.equal(await page.textContent('#best-text'), 'Лучший комплект: 54% (поменять 2 вещи)');
  const options = await page.$eval('#field-0-6', (list) => Array.from(list.options, (o) => o.text));
  assert.deepEqual(options.filter((t) => !t.includes('(нет в моих вещах)')).map((t) => t.split(' — ')[0]),
      ['БЕЗ ОРУЖИЯ', 'МЕЧ КРАСОТЫ']);
  assert.match(await owned(page), /^17;1,2,3,/);
  await page.check('#mine label:has-text("МОЛОТ ОПРАВДАНИЯ") input');
  assert.equal(await page.textContent('#best-text'), 'Лучший комплект: 56% (поменять 5 вещей)');
  const link = await fragment(page);
  assert.match(link.split('/')[3], /^17,28;/);
  await expectAccessible(page, 'the owned items open');
  // The link opens them again; a swap keeps them; Back and the best set keep them too.
  const again = await open(link);
  await again.click('#mine-details summary');
  assert.deepEqual(await weaponBoxes(again), ['МЕЧ КРАСОТЫ (надето)', 'МОЛОТ ОПРАВДАНИЯ']);
  for (let i = 0; i < 2; ++i) await again.click('#swap');
  assert.deepEqual([await owned(again), await weaponBoxes(again)], [link.split('/')[3], ['МЕЧ КРАСОТЫ (надето)',
    'МОЛОТ ОПРАВДАНИЯ']], 'a swap leaves them');
  await again.close();
  // The best set keeps what it takes off, though it was not ticked; "Сбросить" forgets them.
  await page.click('#best-set');
  assert.deepEqual(await weaponBoxes(page), ['МЕЧ КРАСОТЫ', 'МОЛОТ ОПРАВДАНИЯ (надето)'], 'the item taken off stays');
  assert.match(await owned(page), /^17,28;/);
  await page.click('#reset');
  assert.equal((await weaponBoxes(page)).length, 41, 'forgotten');
  assert.equal(await owned(page), undefined);
  // A link whose part is empty owns nothing but what is worn.
  const bare = await open(`#${kExample}/`);
  await bare.click('#mine-details summary');
  assert.deepEqual(await weaponBoxes(bare), ['МЕЧ КРАСОТЫ (надето)']);
  assert.equal(await bare.textContent('#best-text'), 'Лучший комплект уже надет');
}, {fragment: `#${kExample}`});

// An opened list shows every name whole, with its figures; where the closed list cuts its text,
// the chosen entry's figures stand beside its label, in view.
for (const [name, viewport] of [['360×740', {width: 360, height: 740}], ['390×844', {width: 390, height: 844}],
  ['844×390', {width: 844, height: 390}]]) {
  await check(`at ${name} every option's text is whole, and the chosen figures in view`, async (page) => {
    const catalogue = await page.evaluate(() => {
      const names = {};
      for (const select of document.querySelectorAll('#fighter-0 select')) {
        names[select.id.split('-')[2]] = Array.from(select.options, (o) => o.text.replace(/ — .*/, ''));
      }
      return names;
    });
    let cut = 0;
    for (const setup of [kExample, ...bestSets.map((b) => b.best)]) {
      await page.evaluate((setup) => { location.hash = setup; }, setup);
      await page.waitForFunction((setup) => location.hash === `#${setup}`, setup);
      const seen = await page.evaluate(() => {
        const probe = document.createElement('span');
        probe.style.cssText = 'position: absolute; visibility: hidden; white-space: pre';
        document.body.append(probe);
        const lists = [];
        for (const list of document.querySelectorAll('#planner select')) {
          const style = getComputedStyle(list);
          probe.style.font = style.font;
          probe.textContent = list.selectedOptions[0].text;
          const room = list.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
          const beside = list.parentElement.querySelector('.chosen');
          const box = beside.getBoundingClientRect();
          lists.push({id: list.id, texts: Array.from(list.options, (o) => o.text), chosen: list.selectedOptions[0].text,
            cut: probe.getBoundingClientRect().width > room, close: probe.getBoundingClientRect().width > room - 4,
            beside: beside.hidden ? null : beside.textContent,
            inView: box.left >= 0 && box.right <= document.documentElement.clientWidth});
        }
        probe.remove();
        return {lists, width: document.documentElement.scrollWidth};
      });
      assert.equal(seen.width, viewport.width, setup);
      for (const list of seen.lists) {
        const names = catalogue[list.id.split('-')[2]];
        assert.deepEqual(list.texts.map((t) => t.match(kOption)?.[1]), names, `${setup} ${list.id}: whole names`);
        // The page measures with a pixel or two to spare.
        if (list.cut || (list.beside !== null && list.close)) {
          cut += 1;
          const [, , percent, change, star] = list.chosen.match(kOption);
          assert.equal(list.beside, `${percent}% ${change}${star ?? ''}`, `${setup} ${list.id}: the chosen figures beside`);
          assert.ok(list.inView, `${setup} ${list.id}`);
        } else {
          assert.equal(list.beside, null, `${setup} ${list.id}: nothing beside a list that shows it all`);
        }
      }
    }
    // The page's longest names are cut at the narrower widths.
    if (viewport.width < 800) assert.ok(cut > 0);
    await expectAccessible(page, `at ${name}, with figures beside the lists`);
    if (viewport.width !== 390) return;
    // A picture of the helmet list opened: headless Chromium draws no open list, so the list is
    // shown as a box of all its options, at its options' own width, as a desktop draws its popup.
    await page.evaluate((setup) => { location.hash = setup; }, kExample);
    await page.waitForFunction((setup) => location.hash === `#${setup}`, kExample);
    const box = await page.$eval('#field-0-8', (select) => {
      select.size = select.options.length;
      select.style.cssText = 'position: fixed; top: 0; left: 0; z-index: 9; width: max-content; max-width: none; ' +
          'padding-right: 8px; background-image: none';
      const {width, height} = select.getBoundingClientRect();
      return {width: Math.ceil(width), height: Math.ceil(height)};
    });
    await page.setViewportSize({width: Math.max(box.width, viewport.width), height: viewport.height});
    await page.screenshot({path: join(shots, 'planner-open-list.png'), clip: {x: 0, y: 0, ...box}});
  }, {fragment: `#${kExample}`, device: {viewport, isMobile: true, hasTouch: true}});
}

await check('the breakdown of the worked run', async (page) => {
  const user = await breakdownRows(page, 0);
  const enemy = await breakdownRows(page, 1);
  const value = (rows, head) => rows.find(([h]) => h === head)?.[1];
  assert.deepEqual([value(user, 'После предметов'), value(enemy, 'После предметов')], ['45,8', '38,2']);
  assert.deepEqual([value(user, 'Всего'), value(enemy, 'Всего')], ['51,5', '41,1']);
  assert.deepEqual(user.slice(0, 3), [['СЕРЬГИ: СЕРЕЖКИ РАСТЛЕНИЯ', '+6,0'], ['АМУЛЕТ: КУЛОН ОГНЕННЫЙ ДУХ', '+4,0'],
    ['КОЛЬЦО: КОЛЬЦО УМА', '+6,8']]);
  assert.deepEqual(enemy.slice(-8).map(([h, a]) => `${h} ${a}`), ['СИЛА —', 'ЛОВКОСТЬ +0,1', 'ИНТУИЦИЯ +0,7',
    'ВЫНОСЛИВОСТЬ +0,1', 'ПОБЕДЫ —', 'СВОИ ПОБЕДЫ К ПОРАЖЕНИЯМ —', 'ВРАЖЕСКИЕ ПОБЕДЫ К ПОРАЖЕНИЯМ +2,0', 'Всего 41,1']);
  assert.equal(await page.$eval('#decision', (e) => e.textContent),
      'Отношение очков 51,5 / 41,1 = 1,2530. Оно в полосе больше 1,2, до 1,4 включительно: 52%.');
  assert.match(await page.$eval('#why', (e) => e.textContent), /Вероятность меняется ступенями/);
  assert.equal(await page.$eval('#result', (e) => e.getAttribute('aria-live')), 'polite');
  assert.ok(await visible(page, '#example-note'), 'the example is marked as one');
}, {fragment: `#${kExample}`});

await check('fields that hold no valid number', async (page) => {
  await expectAccessible(page, 'at the start');
  const cases = [
    ['', 'Введите число.'], ['   ', 'Введите число.'], ['abc', 'Нужно целое число, только цифры.'],
    ['1.5', 'Нужно целое число, только цифры.'], ['12a', 'Нужно целое число, только цифры.'],
    ['0x10', 'Нужно целое число, только цифры.'], ['1 2', 'Нужно целое число, только цифры.'],
    ['32768', 'Число должно быть от −32768 до 32767.'], ['-32769', 'Число должно быть от −32768 до 32767.'],
    ['99999999999999999999', 'Число должно быть от −32768 до 32767.'],
  ];
  const options = () => page.$$eval('#planner option', (all) => all.map((o) => o.text));
  const figures = await options();
  assert.ok(!(await visible(page, '#stale')) && !(await visible(page, '#form-note')));
  for (const [text, message] of cases) {
    await setField(page, 1, 3, text);
    assert.equal(await page.$eval('#field-1-3-fault', (e) => e.textContent), message, `"${text}"`);
    assert.equal(await page.$eval('#field-1-3', (e) => e.getAttribute('aria-invalid')), 'true');
    // The last valid figures stay, marked as out of date.
    assert.equal(await probability(page), '52%', `"${text}"`);
    assert.ok(await visible(page, '#stale') && await visible(page, '#form-note'), `"${text}"`);
    assert.equal(await page.textContent('#form-note'), 'Исправьте отмеченные поля: пока они неверны, показан прежний результат.');
    assert.equal(await fragment(page), `#${kExample}`, 'the link keeps the last valid setup');
    assert.deepEqual(await options(), figures);
    assert.ok(await visible(page, '#breakdown'));
    assert.ok(await page.isDisabled('#to-console'), 'the console plays only what the form shows');
    assert.ok(await page.isDisabled('#copy'), 'and the link copies only that');
  }
  await expectAccessible(page, 'with an invalid field');
  await page.emulateMedia({colorScheme: 'light'});
  await expectAccessible(page, 'with an invalid field, light');
  await page.emulateMedia({colorScheme: null});
  // The limits themselves, a sign and blanks around the number are valid.
  for (const [text, percent] of [['-32768', '52%'], ['32767', '52%'], [' +18 ', '52%'], ['\u221218', '52%']]) {
    await setField(page, 1, 3, text);
    assert.equal(await page.$eval('#field-1-3-fault', (e) => e.textContent), '', text);
    assert.equal(await probability(page), percent, text);
    assert.ok(!(await visible(page, '#stale')), text);
  }
  await setField(page, 1, 3, '18');
  await setField(page, 0, 5, '0');
  assert.equal(await fragment(page), `#${kExample.replace('30,10,17', '30,0,17')}`);
  assert.ok(!(await page.isDisabled('#copy')));
  assert.ok(!(await visible(page, '#example-note')));
  await expectAccessible(page, 'after a change');
}, {fragment: `#${kExample}`});

await check('malformed links: one message and the default form', async (page, open) => {
  const [u, e] = [exampleUser.join(','), exampleEnemy.join(',')];
  const links = [
    ['#x', 'нет начала «v1/»'], ['#v2/' + u + '/' + e, 'нет начала «v1/»'], ['#V1/' + u + '/' + e, 'нет начала «v1/»'],
    [`#v1/20,x,${u.slice(6)}/${e}`, 'на месте числа стоит другое (ваш боец, ЛОВКОСТЬ)'],
    [`#v1/20,+15,${u.slice(6)}/${e}`, 'на месте числа стоит другое (ваш боец, ЛОВКОСТЬ)'],
    [`#v1/20,%2B15,${u.slice(6)}/${e}`, 'на месте числа стоит другое (ваш боец, ЛОВКОСТЬ)'],
    [`#v1/${u}/${e.replace('15,15,14', '15,015,14')}`, 'число начинается с лишнего нуля (противник, ЛОВКОСТЬ)'],
    ['#v1/', 'чисел меньше 15 (ваш боец, СИЛА)'],
    [`#v1/${u.replace(/,10$/, '')}/${e}`, 'чисел меньше 15 (ваш боец, СЕРЬГИ)'],
    [`#v1/${u}`, 'чисел меньше 15 (противник, СИЛА)'],
    [`#v1/${u}/${e.replace(/,11$/, '')}`, 'чисел меньше 15 (противник, СЕРЬГИ)'],
    [`#v1/${u},5/${e}`, 'чисел больше 15 (ваш боец, СЕРЬГИ)'],
    [`#v1/${u}/${e},5`, 'чисел больше 15 (противник, СЕРЬГИ)'],
    [`#v1/${u}/${e}/1;1;1;1;1;1;1;1;1;1`, 'лишний знак (ваш боец, СЕРЬГИ в вещах)'],
    [`#v1/${u}/${e}x`, 'лишний знак (противник, СЕРЬГИ)'],
    [`#v1/${u.replace('20,', '20 ,')}/${e}`, 'лишний знак (ваш боец, СИЛА)'],
    // A minus sign as every figure of the page has it.
    [`#v1/32768,${u.slice(3)}/${e}`, 'число вне пределов от −32768 до 32767 (ваш боец, СИЛА)'],
    [`#v1/${u}/${e.replace('15,15,14', '15,-32769,14')}`, 'число вне пределов от −32768 до 32767 (противник, ЛОВКОСТЬ)'],
    [`#v1/${u.replace(',17,', ',42,')}/${e}`, 'такого номера нет в меню (ваш боец, ОРУЖИЕ)'],
    [`#v1/${u}/${e.replace(',20,', ',21,')}`, 'такого номера нет в меню (противник, БРОНЯ)'],
    [`#v1/${u.replace(',9,2,', ',0,2,')}/${e}`, 'такого номера нет в меню (ваш боец, ШЛЕМ)'],
  ];
  await page.close();
  for (const [link, fault] of links) {
    const at = await open(link);
    assert.equal(await at.$eval('#link-fault', (e) => e.textContent),
        `Ссылка не открылась: ${fault}. Открыт пример.`, link);
    assert.ok(await visible(at, '#link-fault') && await visible(at, '#planner-view'), link);
    assert.equal(await formCode(at), kExample, link);
    assert.equal(await probability(at), '52%', link);
    // With nothing remembered the example is shown, and nothing is remembered after it either.
    assert.equal(await fragment(at), new URL(link, 'http://x').hash, 'the address stays the link\'s');
    assert.equal(await at.evaluate(() => localStorage.getItem('duelcalc.setup')), null, link);
    await at.close();
  }
  // The same in a page that is open, and the message goes with the next change.
  const at = await open(`#${kExample}`);
  await at.evaluate(() => { location.hash = '#v1/1,2'; });
  await at.waitForFunction(() => !document.getElementById('link-fault').hidden);
  assert.equal(await formCode(at), kExample);
  await expectAccessible(at, 'with a link\'s message');
  await setField(at, 0, 0, '21');
  assert.ok(!(await visible(at, '#link-fault')));
});

// Links as a chat or a mail leaves them: at the end of a sentence, with their commas encoded, with
// blanks before the code or after its commas.
await check('a link as people paste it opens its setup, from the address and from the field', async (page, open) => {
  const other = kExample.replace('v1/20,', 'v1/40,');
  const encoded = other.replaceAll(',', '%2C');
  const pasted = [`${other}.`, encoded, `${encoded}%2E`, `${other})\u00bb`, `${other}\u00a0`, `${other}!"'`,
    other.replace('v1/', 'v1%2F'), `%20${other}`, `%20%20${other.replaceAll(',', ',%20')}`,
    `\u00a0${other.replaceAll(',', ', ')}`];
  for (const link of pasted) {
    const at = await open(`#${link}`);
    assert.ok(!(await visible(at, '#link-fault')), link);
    assert.equal(await formCode(at), other, link);
    assert.equal(await fragment(at), `#${other}`, 'the address gets the setup\'s own code');
    await at.close();
  }
  // The field, in turns with the example so that each one opens something new.
  for (const link of pasted) {
    for (const [text, setup] of [[`file:///x/duelcalc.html#${link} `, other], [`${kExample}.\n`, kExample]]) {
      await page.fill('#code', text);
      await page.click('#open');
      assert.equal(await page.$eval('#code-fault', (e) => e.textContent), '', text);
      assert.equal(await formCode(page), setup, text);
    }
  }
}, {fragment: `#${kExample}`});

// A broken link shows the remembered setup, says so at the top of the page, in view, and leaves
// both the memory and the address as they were.
for (const [name, device] of [
  ['a phone on its side, 844×390', {viewport: {width: 844, height: 390}, deviceScaleFactor: 3, isMobile: true, hasTouch: true}],
  ['a phone, 390×844', devices['iPhone 13']], ['a desktop', {viewport: {width: 1280, height: 720}}]]) {
  await check(`a broken link never misleads: ${name}`, async (page, open) => {
    const mine = kExample.replace('v1/20,', 'v1/25,');
    await setField(page, 0, 0, '25');
    assert.equal(await fragment(page), `#${mine}`);
    await page.close();
    const expectInView = async (at, link) => {
      const seen = await at.evaluate(() => {
        const box = document.getElementById('link-fault').getBoundingClientRect();
        return {scrolled: scrollY, inView: box.height > 0 && box.top >= 0 && box.bottom <= innerHeight};
      });
      assert.deepEqual(seen, {scrolled: 0, inView: true}, link);
      assert.equal(await at.$eval('#link-fault', (e) => e.textContent.replace(/^.*\. /, '')),
          'Открыт ваш последний поединок.', link);
      assert.equal(await formCode(at), mine, link);
      assert.equal(await fragment(at), link);
      assert.equal(await at.evaluate(() => localStorage.getItem('duelcalc.setup')), mine);
    };
    const at = await open('#v1/20,15,x');
    await expectInView(at, '#v1/20,15,x');
    // The same in the open page, scrolled to its foot, and reloaded there.
    await at.evaluate(() => scrollTo(0, document.documentElement.scrollHeight));
    await at.evaluate(() => { location.hash = '#v1/1'; });
    await at.waitForFunction(() => document.getElementById('link-fault').textContent.includes('меньше 15'));
    await expectInView(at, '#v1/1');
    await at.evaluate(() => scrollTo(0, document.documentElement.scrollHeight));
    await at.reload();
    await at.waitForFunction(() => performance.getEntriesByName('planner-ready').length);
    await expectInView(at, '#v1/1');
  }, {device, fragment: `#${kExample}`});
}

// While the module loads, slowed down as a phone is: no console and no empty form on the screen,
// no layout shift worth the name, nothing to press, and no error, however the page is pressed.
for (const rate of [1, 4, 20]) {
  await check(`a link opened under ${rate}× CPU slowdown`, async (page, open) => {
    const context = page.context();
    await page.close();
    const slowed = async (at) => {
      const cdp = await at.context().newCDPSession(at);
      await cdp.send('Emulation.setCPUThrottlingRate', {rate});
    };
    // Each frame until a few after the form is ready: what it shows.
    const watchFrames = () => {
      const frames = [];
      let after = 5;
      const look = () => {
        const shows = (id) => (document.getElementById(id)?.getClientRects().length ?? 0) > 0;
        frames.push({console: shows('console-view'), form: shows('planner'),
          result: document.getElementById('probability')?.textContent});
        if (performance.getEntriesByName('planner-ready').length) after -= 1;
        if (after > 0) requestAnimationFrame(look);
      };
      requestAnimationFrame(look);
      let shift = 0;
      new PerformanceObserver((list) => list.getEntries().forEach((e) => { shift += e.value; }))
          .observe({type: 'layout-shift', buffered: true});
      Object.defineProperty(window, 'loadingFrames', {value: () => ({frames, shift, done: after <= 0})});
    };
    const at = await open(`#${kExample}`, async (at) => {
      await slowed(at);
      await at.addInitScript(watchFrames);
    });
    await at.waitForFunction(() => window.loadingFrames().done);
    const {frames, shift} = await at.evaluate(() => window.loadingFrames());
    assert.deepEqual(frames.filter((f) => f.console || (f.form && f.result !== '52%')), [], 'frames');
    assert.ok(frames.some((f) => f.form), 'the form shown');
    assert.ok(shift < 0.1, `layout shift ${shift}`);
    await at.close();

    // Everything that shows pressed, again and again, until the form is ready; and the planner's
    // buttons, though hidden, clicked by a script.
    const pressed = await context.newPage();
    await slowed(pressed);
    await pressed.goto(`${fileUrl}#${kExample}`, {waitUntil: 'commit'});
    const selectors = ['#show-planner', '#swap', '#reset', '#copy', '#to-console', '#open', '#code', '#show-console'];
    const early = new Set();
    for (let round = 0; ; ++round) {
      const shown = await pressed.evaluate((selectors) => {
        if (performance.getEntriesByName('planner-ready').length) return null;
        document.querySelectorAll('#planner-view button').forEach((b) => b.click());
        return selectors.map((selector) => {
          const box = document.querySelector(selector)?.getBoundingClientRect();
          return box?.width ? {selector, x: box.x + box.width / 2, y: box.y + box.height / 2} : null;
        }).filter(Boolean);
      }, selectors);
      if (!shown) break;
      for (const {selector, x, y} of shown) {
        if (!selector.startsWith('#show')) early.add(selector);
        await pressed.mouse.click(x, y);
      }
      await pressed.keyboard.press(round % 2 ? 'Tab' : 'Enter');
    }
    assert.deepEqual([...early], [], 'controls that showed before they worked');
    await pressed.click('#show-planner');
    await pressed.click('#reset');
    assert.equal(await probability(pressed), '52%');
    await pressed.click('#swap');
    assert.equal(await probability(pressed), '35%');
  });
}

// Each action on the setup as a whole is a step of the browser's history, and Back undoes it; an
// edit of a field takes the place of its step, and so does nothing else.
await check('Back undoes a swap, a reset and an opened code; an edit is no step of its own', async (page) => {
  const entries = () => page.evaluate(() => history.length);
  const memory = () => page.evaluate(() => localStorage.getItem('duelcalc.setup'));
  const start = await entries();
  const edited = kExample.replace('v1/20,', 'v1/21,');
  const [u, e] = sides(edited);
  const opened = kExample.replace('v1/20,', 'v1/40,');
  await setField(page, 0, 0, '21');
  await setField(page, 0, 0, '21');
  assert.equal(await fragment(page), `#${edited}`);
  assert.equal(await entries(), start, 'an edit takes the place of its step');
  await page.click('#swap');
  assert.equal(await fragment(page), `#${code(e, u)}`);
  await page.fill('#code', opened);
  await page.click('#open');
  await page.click('#reset');
  assert.equal(await memory(), null, 'a reset forgets');
  assert.equal(await entries(), start + 3);
  // What changes nothing adds nothing: the example reset again, or opened again.
  await page.click('#reset');
  await page.fill('#code', `#${kExample}`);
  await page.click('#open');
  assert.equal(await entries(), start + 3);
  for (const [go, setup] of [['goBack', opened], ['goBack', code(e, u)], ['goBack', edited],
    ['goForward', code(e, u)]]) {
    await page[go]();
    await page.waitForFunction((setup) => location.hash === `#${setup}`, setup);
    assert.equal(await formCode(page), setup, go);
    assert.equal(await fragment(page), `#${setup}`);
    assert.equal(await memory(), setup, 'the memory follows');
  }
  assert.equal(await entries(), start + 3, 'Back and Forward add no step');
  // A swap that leaves a field invalid is a step once the field is right again.
  await setField(page, 0, 2, 'x');
  await page.click('#swap');
  await setField(page, 1, 2, '12');
  assert.equal(await fragment(page), `#${code(u, e).replace(/^(v1\/[^/]*\/\d+,\d+),\d+/, '$1,12')}`);
  assert.equal(await entries(), start + 2, 'a new step in place of those ahead');
  await page.goBack();
  await page.waitForFunction((setup) => location.hash === `#${setup}`, code(e, u));
  assert.equal(await formCode(page), code(e, u));
}, {fragment: `#${kExample}`});

// A change of view is an entry of its own: Back from the console brings the planner back as it
// was, nothing undone, and Forward the console again; the planner's steps keep their entries.
await check('Back and Forward around the console, on a first visit and after steps', async (page) => {
  const entries = () => page.evaluate(() => history.length);
  const shows = async () => ((await visible(page, '#console-view')) ? 'console' : 'planner');
  const go = async (how, view, setup) => {
    await page[how]();
    await page.waitForFunction(([view, setup]) => document.getElementById(`${view}-view`).offsetParent !== null &&
        (setup === null || location.hash === `#${setup}`), [view, setup]);
  };
  // A first visit, before any change: Back stays on the page.
  const start = await entries();
  await page.click('#show-console');
  assert.equal(await entries(), start + 1);
  assert.equal(await fragment(page), '', 'the console names no setup');
  await go('goBack', 'planner', kExample);
  assert.equal(await formCode(page), kExample);
  await go('goForward', 'console', null);
  assert.equal(await fragment(page), '');
  await page.click('#show-planner');
  assert.equal(await entries(), start + 2);
  assert.equal(await fragment(page), `#${kExample}`);
  // After a step, "Надеть": Back from the console keeps it on, and Back again takes it off.
  await page.click('#best-set');
  const best = await formCode(page);
  assert.equal(await probability(page), '56%');
  await page.click('#show-console');
  await go('goBack', 'planner', best);
  assert.deepEqual([await formCode(page), await probability(page)], [best, '56%']);
  await go('goForward', 'console', null);
  await go('goBack', 'planner', best);
  await go('goBack', 'planner', kExample);
  assert.equal(await probability(page), '52%');
  await go('goBack', 'console', null);
  // Edits alone, one of them left invalid, and "Сыграть в консоли": the form comes back as it was.
  await page.click('#show-planner');
  await setField(page, 0, 0, '25');
  await setField(page, 0, 1, 'x');
  const texts = await page.evaluate(() => Array.from(document.querySelectorAll('#planner input'), (i) => i.value));
  await page.click('#show-console');
  await go('goBack', 'planner', kExample.replace('v1/20,', 'v1/25,'));
  assert.deepEqual(await page.evaluate(() => Array.from(document.querySelectorAll('#planner input'), (i) => i.value)), texts);
  assert.ok(await visible(page, '#field-0-1-fault') && await visible(page, '#stale'));
  await setField(page, 0, 1, '15');
  await page.click('#to-console');
  assert.equal(await shows(), 'console');
  const before = await entries();
  await go('goBack', 'planner', kExample.replace('v1/20,', 'v1/25,'));
  await go('goForward', 'console', null);
  assert.match(await page.$eval('#log', (e) => e.textContent), /ВЕРОЯТНОСТЬ ПОБЕДЫ: \d+%/, 'the console as it was');
  assert.equal(await entries(), before);
  await expectAccessible(page, 'the console, come back to');
  // The console's duel opened in the planner: one entry, which Back leaves for the console.
  await page.click('#again');
  for (const line of read('late_rejection.in').replace(/\n$/, '').split('\n')) {
    await page.keyboard.type(line);
    await page.keyboard.press('Enter');
  }
  await page.click('#to-planner');
  assert.equal(await entries(), before + 1);
  assert.equal(await fragment(page), `#${kExample}`);
  await go('goBack', 'console', null);
  await go('goForward', 'planner', kExample);
  await expectAccessible(page, 'the planner, come back to');
});

// The focus is never covered: every Tab and Shift+Tab step through the page, on a desktop and on
// a phone either way up, leaves the focused control and its ring clear of every fixed or sticky
// box that the page draws.
for (const [name, viewport] of [['1280×800', {width: 1280, height: 800}], ['390×844', {width: 390, height: 844}],
  ['844×390', {width: 844, height: 390}]]) {
  await check(`at ${name} no Tab or Shift+Tab step hides the focus`, async (page) => {
    const look = () => page.evaluate(() => {
      const focused = document.activeElement;
      if (!focused || focused === document.body) return null;
      const ring = 4;  // the outline and its offset
      const box = focused.getBoundingClientRect();
      const covers = [];
      for (const e of document.querySelectorAll('body *')) {
        const {position} = getComputedStyle(e);
        if ((position !== 'fixed' && position !== 'sticky') || e.contains(focused) || !e.getClientRects().length) continue;
        const over = e.getBoundingClientRect();
        if (over.left < box.right + ring && over.right > box.left - ring && over.top < box.bottom + ring &&
            over.bottom > box.top - ring) {
          covers.push(`${e.id || e.tagName} over ${focused.id || focused.textContent.trim().slice(0, 20)}`);
        }
      }
      const inView = box.top >= 0 && box.bottom <= innerHeight;
      return {id: focused.id || focused.outerHTML.slice(0, 40), covers, inView};
    });
    // The advice's parts open, their boxes and buttons too.
    await page.$$eval('#sets details', (all) => all.forEach((d) => { d.open = true; }));
    for (const key of ['Tab', 'Shift+Tab']) {
      const seen = [];
      for (let step = 0; step < 200; ++step) {
        await page.keyboard.press(key);
        const now = await look();
        if (!now) continue;
        if (seen.length && now.id === seen[0].id) break;
        seen.push(now);
      }
      assert.ok(seen.length > 40, `${key}: ${seen.length} steps`);
      const hidden = seen.filter((s) => s.covers.length || !s.inView).map((s) => `${s.id}: ${s.covers.join(', ') || 'out of view'}`);
      assert.deepEqual(hidden, [], key);
    }
  }, {fragment: `#${kExample}`, device: {viewport}});
}

// While a number is retyped nothing moves: the bar keeps its height, the lists their places, and
// the last valid figures stay, out of date, until the field is valid again. Nor does the note on
// the example, which goes at the first edit, move anything.
for (const [name, shot, device] of [['1280×800', 'desktop', {viewport: {width: 1280, height: 800}}],
  ['390×844', 'phone', {...devices['iPhone 13'], viewport: {width: 390, height: 844}, deviceScaleFactor: 1}],
  ['844×390', 'landscape', {viewport: {width: 844, height: 390}, isMobile: true, hasTouch: true}]]) {
  await check(`at ${name} nothing moves while a number is retyped`, async (page) => {
    const places = () => page.evaluate(() => ({
      bar: document.getElementById('result').getBoundingClientRect().height,
      lists: Array.from(document.querySelectorAll('#planner select, #actions, #why'), (e) => {
        const box = e.getBoundingClientRect();
        return `${e.id} ${box.left + scrollX},${box.top + scrollY} ${box.width}×${box.height}`;
      }),
    }));
    const start = await places();
    assert.ok(await visible(page, '#example-note'));
    // The first edit; an edit that changes the result, "35% → 40%" and the like, on the enemy's side.
    for (const [side, field, text] of [[1, 0, '15'], [1, 0, '300'], [1, 0, '15'], [0, 3, ''], [0, 3, '2'], [0, 3, '25'],
      [0, 3, '2'], [0, 3, 'x'], [0, 3, '-'], [0, 3, '99999'], [0, 3, '18'], [1, 2, '']]) {
      await setField(page, side, field, text);
      assert.deepEqual(await places(), start, `"${text}" in field ${side}-${field}`);
    }
    assert.ok(!(await visible(page, '#example-note')));
    assert.ok(await visible(page, '#field-1-2-fault') && await visible(page, '#stale'));
    await page.$eval('#field-1-2', (field) => field.scrollIntoView({block: 'center'}));
    await page.screenshot({path: join(shots, `planner-invalid-${shot}.png`)});
    await expectAccessible(page, `at ${name}, with a field invalid`);
  }, {fragment: `#${kExample}`, device});
}

// Every message at 390 px: none widens the page. Where the browser refuses the clipboard, the link
// stands in a field of its own that wraps, ready to be copied by hand.
await check('at 390 px no message widens the page; the link to copy by hand wraps', async (page, open) => {
  const wide = () => page.evaluate(() => document.documentElement.scrollWidth);
  const shown = [];
  await page.click('#copy');
  await page.waitForFunction(() => document.getElementById('copied').textContent);
  shown.push([await page.textContent('#copied'), await wide()]);
  for (const text of ['x', '99999999999999999999']) {
    await setField(page, 0, 0, text);
    shown.push([await page.textContent('#field-0-0-fault'), await wide()]);
  }
  await setField(page, 0, 0, '20');
  await page.fill('#code', `v1/${'1'.repeat(400)}`);
  await page.click('#open');
  shown.push([await page.textContent('#code-fault'), await wide()]);
  await page.evaluate(() => { location.hash = `#v1/${'2'.repeat(400)}`; });
  await page.waitForFunction(() => !document.getElementById('link-fault').hidden);
  shown.push([await page.textContent('#link-fault'), await wide()]);
  await page.evaluate(() => { navigator.clipboard.writeText = () => Promise.reject(new Error('refused')); });
  await page.click('#copy');
  await page.waitForSelector('#copy-text', {state: 'visible'});
  shown.push([await page.textContent('#copied'), await wide()]);
  assert.deepEqual(shown.filter(([, width]) => width > 390), [], 'widened');
  assert.ok(shown.every(([text]) => text), JSON.stringify(shown));
  const field = await page.$eval('#copy-text', (e) => ({readOnly: e.readOnly, text: e.value,
    selected: e.value.slice(e.selectionStart, e.selectionEnd), wraps: e.scrollWidth <= e.clientWidth,
    tall: e.getBoundingClientRect().height >= 44}));
  assert.deepEqual(field, {readOnly: true, text: kExample, selected: kExample, wraps: true, tall: true});
  for (const colorScheme of ['dark', 'light']) {
    await page.emulateMedia({colorScheme});
    const {controls} = await survey(page, '#planner-view');
    const [edge] = controls.filter((c) => c.what === 'copy-text').map((c) => c.edge);
    assert.ok(edge >= 3, `${colorScheme}: ${edge}`);
    await expectAccessible(page, `${colorScheme}, the link to copy by hand`);
  }
  await setField(page, 0, 0, '21');
  assert.ok(!(await visible(page, '#copy-text')), 'it goes with the next change');
}, {fragment: `#${kExample}`, device: {...devices['iPhone 13'], viewport: {width: 390, height: 844}},
  permissions: ['clipboard-read', 'clipboard-write']});

await check('swap twice is the identity; the form\'s text goes along', async (page) => {
  await setField(page, 0, 2, 'x');
  await page.click('#swap');
  const [u, e] = sides(kExample);
  assert.equal(await page.$eval('#field-1-2', (f) => f.value), 'x');
  await setField(page, 1, 2, '12');
  assert.equal(await fragment(page), `#${code(e, u)}`);
  assert.equal(await probability(page), '35%');
  await setField(page, 1, 2, 'x');
  await page.click('#swap');
  await setField(page, 0, 2, '12');
  assert.equal(await fragment(page), `#${kExample}`);
  assert.equal(await probability(page), '52%');
}, {fragment: `#${kExample}`});

await check('to the console: the classic transcript of the same duel', async (page) => {
  const {percent, dialogue} = await playInConsole(page);
  assert.equal(dialogue, read('worked_run.expected'));
  assert.equal(percent, '52%');
  assert.equal(await fragment(page), '', 'the console shows no setup in the address');
}, {fragment: `#${kExample}`});

await check('from the console: the duel typed there opens in the planner', async (page) => {
  assert.ok(await visible(page, '#planner-view') && !(await visible(page, '#console-view')),
      'a first visit without a link opens the form');
  assert.deepEqual(await page.$eval('#show-planner', (b) => [b.textContent, b.getAttribute('aria-pressed')]),
      ['Калькулятор', 'true']);
  assert.equal(await page.$eval('#planner-view', (e) => e.getAttribute('aria-label')), 'Калькулятор');
  assert.equal(await page.textContent('#show-console'), 'Консоль');
  await page.click('#show-console');
  assert.ok(!(await visible(page, '#to-planner')));
  // A pass rejected and answered again: the planner gets the answers of the accepted one.
  await page.focus('#line');
  for (const line of read('late_rejection.in').replace(/\n$/, '').split('\n')) {
    await page.keyboard.type(line);
    await page.keyboard.press('Enter');
  }
  assert.equal(await page.$eval('#to-planner', (a) => a.getAttribute('href')), `#${kExample}`);
  assert.equal(await page.textContent('#to-planner'), 'Открыть этот поединок в калькуляторе');
  assert.ok(await page.$eval('#to-planner', (a) => a.getBoundingClientRect().height >= 44));
  await expectAccessible(page, 'the console\'s link to the planner', '#to-planner');
  await page.screenshot({path: join(shots, 'console-to-planner.png')});
  await page.click('#to-planner');
  assert.ok(await visible(page, '#planner-view'));
  assert.equal(await formCode(page), kExample);
  assert.equal(await probability(page), '52%');
  assert.equal(await fragment(page), `#${kExample}`);
  // And back: a random setup played in the console comes back as itself.
  const setup = randomSetup(random(99));
  await page.evaluate((setup) => { location.hash = setup; }, setup);
  await page.waitForFunction((setup) => location.hash === `#${setup}`, setup);
  await playInConsole(page);
  assert.equal(await page.$eval('#to-planner', (a) => a.getAttribute('href')), `#${setup}`);
  await page.click('#again');
  assert.ok(!(await visible(page, '#to-planner')), 'a new duel has no result to open');
});

await check('the last view and setup are remembered; a link comes first; reset forgets', async (page, open) => {
  await page.click('#show-planner');
  await setField(page, 0, 0, '25');
  const changed = kExample.replace('v1/20,', 'v1/25,');
  assert.equal(await fragment(page), `#${changed}`);  // kept by now, as the address is
  await page.close();
  let at = await open('');
  assert.ok(await visible(at, '#planner-view'));
  assert.equal(await formCode(at), changed);
  assert.equal(await fragment(at), `#${changed}`);
  at = await open(`#${kExample.replace('v1/20,', 'v1/30,')}`);
  assert.equal(await formCode(at), kExample.replace('v1/20,', 'v1/30,'));
  await at.click('#reset');
  assert.equal(await formCode(at), kExample);
  assert.ok(await visible(at, '#example-note'));
  at = await open('');
  assert.equal(await formCode(at), kExample);
  await at.click('#show-console');
  at = await open('');
  assert.ok(await visible(at, '#console-view') && !(await visible(at, '#planner-view')));
  assert.equal(await at.$eval('#show-console', (b) => b.getAttribute('aria-pressed')), 'true');
});

await check('opened from a file: the code alone is copied, and a pasted one opens', async (page) => {
  assert.equal(await page.textContent('#copy'), 'Скопировать код');
  await page.click('#copy');
  await page.waitForFunction(() => document.getElementById('copied').textContent);
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), kExample);
  const other = kExample.replace('v1/20,', 'v1/40,');
  await page.fill('#code', `file:///somewhere/duelcalc.html#${other}`);
  await page.click('#open');
  assert.equal(await formCode(page), other);
  await page.fill('#code', 'v1/1');
  await setField(page, 0, 1, 'x');
  await page.press('#code', 'Enter');
  assert.equal(await page.$eval('#code-fault', (e) => e.textContent), 'Не открылось: чисел меньше 15 (ваш боец, ЛОВКОСТЬ).');
  assert.ok(!(await visible(page, '#link-fault')));
  // Just below the field, beside its button's foot.
  const below = await page.evaluate(() => document.getElementById('code-fault').getBoundingClientRect().top -
      document.getElementById('code').getBoundingClientRect().bottom);
  assert.ok(below >= 0 && below < 16, `${below} px below the field`);
  assert.equal(await formCode(page), other.replace('v1/40,15,', 'v1/40,x,'),
      'a code that is no setup leaves the form as it is, its text included');
}, {fragment: `#${kExample}`, permissions: ['clipboard-read', 'clipboard-write']});

// A code too large for the module's memory as it stands: the memory grows, and the code is read.
await check('a code that grows the module\'s memory', async (page) => {
  await page.$eval('#code', (field, code) => { field.value = code; }, `${kExample},${'1'.repeat(24e6)}`);
  await page.click('#open');
  assert.match(await page.$eval('#code-fault', (e) => e.textContent), /^Не открылось: /);
  await page.$eval('#code', (field, code) => { field.value = `${'9'.repeat(24e6)}#${code}`; },
      kExample.replace('v1/20,', 'v1/40,'));
  await page.click('#open');
  assert.equal(await formCode(page), kExample.replace('v1/20,', 'v1/40,'));
}, {fragment: `#${kExample}`});

await check('phone: the switch in view, no sideways scrolling, 16 px text, 44 px controls', async (page) => {
  // The advice's parts open, so that their controls are measured too.
  await page.$$eval('#sets details', (all) => all.forEach((d) => { d.open = true; }));
  const sizes = await page.evaluate(() => {
    const planner = document.getElementById('planner-view');
    const small = [];
    for (const element of planner.querySelectorAll('*')) {
      const own = Array.from(element.childNodes).some((n) => n.nodeType === 3 && n.textContent.trim());
      if (own && parseFloat(getComputedStyle(element).fontSize) < 16) small.push(element.tagName);
    }
    const low = Array.from(document.querySelectorAll('#top button, #planner-view button, #planner-view input, #planner-view select'))
        .filter((c) => c.getBoundingClientRect().height < 44).map((c) => c.id);
    const unlabelled = Array.from(planner.querySelectorAll('input, select'))
        .filter((c) => !c.labels.length || !c.labels[0].getBoundingClientRect().height).map((c) => c.id);
    const toggle = document.getElementById('show-planner').getBoundingClientRect();
    return {viewport: document.documentElement.clientWidth, page: document.documentElement.scrollWidth,
      small, low, unlabelled, switchBottom: toggle.bottom, height: innerHeight};
  });
  assert.equal(sizes.viewport, 412);
  assert.ok(sizes.page <= sizes.viewport, JSON.stringify(sizes));
  assert.deepEqual([sizes.small, sizes.low, sizes.unlabelled], [[], [], []]);
  assert.ok(sizes.switchBottom < sizes.height);
  await page.setViewportSize({width: 390, height: 844});
  assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= 390));
  await expectAccessible(page, 'on a phone');
}, {fragment: `#${kExample}`, device: devices['Pixel 7']});

// On paper the planner is one A4 page, dark on white, with the result, both fighters' values and
// items, each item's whole name, and the breakdown; the same with the longest name in every list,
// with room to spare: three lines or more are left on the sheet. So whichever common font draws
// sans-serif: this machine's, and each family alone, as on a machine that has no other.
const wholeNames = () => !Array.from(document.querySelectorAll('#planner option')).some((o) => o.text.includes('…'));
const kept = () => {
  const side = (s) => Array.from({length: 15}, (_, f) => document.getElementById(`field-${s}-${f}`).value);
  return location.hash === `#v1/${side(0).join(',')}/${side(1).join(',')}`;
};
const kPrintFonts = ['DejaVu Sans', 'Liberation Sans'];
const fontBrowsers = await Promise.all(kPrintFonts.map(launchWithFonts));
for (const [fonts, family, on] of [['this machine\'s fonts', null, browser],
  ...kPrintFonts.map((family, i) => [family, family, fontBrowsers[i]])]) {
  await check(`printed in ${fonts}: one A4 page with the result, the advice, both fighters, the breakdown`, async (page) => {
    if (family) assert.equal(await drawnWith(page, '#legend'), family, 'the font of the text');
    for (const setup of ['the worked run', 'the longest names']) {
      if (setup === 'the longest names') {
        // Each list's widest text on paper: its name whole, with its figures, in the print style.
        await page.emulateMedia({media: 'print'});
        await page.waitForFunction(wholeNames);
        await page.evaluate(() => {
          const context = document.createElement('canvas').getContext('2d');
          for (const select of document.querySelectorAll('#planner select')) {
            context.font = getComputedStyle(select).font;
            const width = (option) => context.measureText(option.text).width;
            select.value = Array.from(select.options).reduce((a, b) => (width(b) > width(a) ? b : a)).value;
            select.dispatchEvent(new Event('input'));
          }
        });
        await page.emulateMedia({media: null});
        await page.waitForFunction(kept);  // the edits done, to the last
      }
      const pages = await printed(page, async () => {
        await page.waitForFunction(wholeNames);
        await expectOnPaper(page, 'html');
        const seen = await page.evaluate(() => {
          const shows = (e) => e.getClientRects().length > 0;
          const context = document.createElement('canvas').getContext('2d');
          const cut = [];
          for (const control of document.querySelectorAll('#planner input, #planner select')) {
            context.font = getComputedStyle(control).font;
            const text = control.matches('select') ? control.selectedOptions[0].text : control.value;
            const box = control.getBoundingClientRect();
            const room = control.closest('fieldset').getBoundingClientRect();
            if (!shows(control) || context.measureText(text).width > control.clientWidth + 0.5 ||
                box.right > room.right) {
              cut.push(control.id);
            }
          }
          return {cut, shown: ['probability', 'band-distance', 'best-text', 'answer-text', 'fighter-0',
            'fighter-1', 'breakdown', 'decision']
              .every((id) => shows(document.getElementById(id))),
            buttons: Array.from(document.querySelectorAll('button')).filter(shows).map((b) => b.id)};
        });
        assert.deepEqual(seen, {cut: [], shown: true, buttons: []}, setup);
        // The sheet leads back to its setup: the page's address and the duel's code.
        const link = await page.$eval('#print-link', (e) => ({shown: e.getClientRects().length > 0, text: e.textContent}));
        assert.deepEqual(link, {shown: true, text: `Этот поединок на странице: ${fileUrl}#${await formCode(page)}`}, setup);
        const {room, line} = await roomOnSheet(page, '#planner-view');
        console.log(`  ${fonts}, ${setup}: ${room.toFixed(1)} px left on the sheet, ${(room / line).toFixed(1)} lines`);
        assert.ok(room >= 3 * line, `${setup}: ${room.toFixed(1)} px left, less than three lines of ${line} px`);
      });
      assert.equal(pages, 1, setup);
    }
  }, {fragment: `#${kExample}`, on});
}
await Promise.all(fontBrowsers.map((b) => b.close()));

// The page names an icon of its own that its policy allows, so that no browser asks for one.
await check('the page\'s icon is its own and its policy allows it', async (page) => {
  const icon = await page.evaluate(() => new Promise((resolve) => {
    const href = document.querySelector('link[rel="icon"]')?.href;
    let refused = false;
    document.addEventListener('securitypolicyviolation', () => { refused = true; });
    const image = new Image();
    image.onload = () => resolve({href, loaded: image.naturalWidth > 0, refused});
    image.onerror = () => resolve({href, loaded: false, refused: true});
    image.src = href;
  }));
  assert.ok(icon.href?.startsWith('data:image/svg+xml,'), icon.href);
  assert.deepEqual([icon.loaded, icon.refused], [true, false]);
}, {fragment: `#${kExample}`});

// The worked run on a desktop, a phone and a phone turned sideways: the result, the distances, the
// best set and the strongest answer, and every closed list with its figures.
const withScrollbars = await launch({ignoreDefaultArgs: ['--hide-scrollbars']});
for (const [name, device] of [['desktop', {viewport: {width: 1280, height: 800}}],
  // A phone's pixels at one a CSS pixel, for a picture of a sensible weight.
  ['phone', {...devices['Pixel 7'], viewport: {width: 390, height: 844}, deviceScaleFactor: 1}],
  ['landscape', {...devices['Pixel 7 landscape'], viewport: {width: 844, height: 390}, deviceScaleFactor: 1}]]) {
  await check(`a screenshot: ${name}`, async (page) => {
    const bottom = await page.$eval('#planner', (form) => form.getBoundingClientRect().bottom + scrollY);
    const {width} = page.viewportSize();
    await page.screenshot({path: join(shots, `planner-${name}.png`), fullPage: true,
      clip: {x: 0, y: 0, width, height: Math.ceil(bottom) + 8}});
  }, {fragment: `#${kExample}`, device, on: withScrollbars});
}

// From a web server the button copies the whole link.
const server = createServer((request, response) => {
  response.writeHead(200, {'Content-Type': 'text/html'}).end(readFileSync(pagePath));
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const served = `http://127.0.0.1:${server.address().port}/duelcalc.html`;
await check('from a web server: the link is copied', async (page) => {
  await page.click('#copy');
  await page.waitForFunction(() => document.getElementById('copied').textContent);
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), `${served}#${kExample}`);
}, {address: served, fragment: `#${kExample}`, permissions: ['clipboard-read', 'clipboard-write']});
server.close();

await withScrollbars.close();
await browser.close();
process.exit(exitStatus());
