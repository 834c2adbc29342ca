// What the page's browser tests share: the system's Chromium, one check's report, what a check
// must not meet on the page, and axe-core.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { chromium } from 'playwright-core';

/// The browser of CHROMIUM, kept from the network services that this machine's closed network
/// refuses.
export const launch = (options = {}) => chromium.launch({
  executablePath: process.env.CHROMIUM,
  args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'],
  ...options,
});

/// The browser of CHROMIUM that has only the fonts of `family`'s folder, and draws sans-serif
/// with it: as on a machine that has no other. A family that this machine lacks fails; one that
/// a FONTCONFIG_FILE of the caller's hides does not.
export function launchWithFonts(family) {
  const {FONTCONFIG_FILE, ...system} = process.env;
  const [found, file] = execFileSync('fc-match', ['-f', '%{family[0]}\n%{file}', family],
      {encoding: 'utf8', env: system}).split('\n');
  assert.equal(found, family, `the fonts of ${family}: not on this machine`);
  const folder = mkdtempSync(join(tmpdir(), 'duelcalc-fonts-'));
  const config = join(folder, 'fonts.conf');
  // The system's rules, as aliases of other families, but the fonts of one folder.
  writeFileSync(config, `<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>${dirname(file)}</dir>
  <cachedir>${join(folder, 'cache')}</cachedir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
  <alias binding="same"><family>sans-serif</family><prefer><family>${family}</family></prefer></alias>
</fontconfig>
`);
  return launch({env: {...process.env, FONTCONFIG_FILE: config}});
}

/// The family that draws most of the text of `selector`'s element, as the browser says.
export async function drawnWith(page, selector) {
  const cdp = await page.context().newCDPSession(page);
  try {
    const {root} = await cdp.send('DOM.getDocument');
    const {nodeId} = await cdp.send('DOM.querySelector', {nodeId: root.nodeId, selector});
    await cdp.send('CSS.enable');
    const {fonts} = await cdp.send('CSS.getPlatformFontsForNode', {nodeId});
    return fonts.reduce((a, b) => (b.glyphCount > a.glyphCount ? b : a)).familyName;
  } finally {
    await cdp.detach();
  }
}

let failures = 0;

/// Runs one check and says how it went; a failed check fails the run, the others still run.
export async function report(name, body) {
  try {
    await body();
    console.log(`ok: ${name}`);
  } catch (error) {
    failures += 1;
    console.log(`FAILED: ${name}\n${error.stack}`);
  }
}

/// The test program's exit status once every check has run.
export const exitStatus = () => (failures ? 1 : 0);

/// Watches every page of a context: an error on the page, or a request for anything but the
/// page itself (`ownUrl` says which), fails the check at `expectClean()`.
export function watch(context, ownUrl) {
  const errors = [];
  const requests = [];
  context.on('request', (request) => ownUrl(request.url()) || requests.push(request.url()));
  context.on('page', (page) => {
    page.on('pageerror', (error) => errors.push(String(error)));
    page.on('console', (message) => message.type() === 'error' && errors.push(message.text()));
  });
  return {
    expectClean() {
      assert.deepEqual(errors, [], 'errors on the page');
      assert.deepEqual(requests, [], 'requests beyond the page');
    },
  };
}

const axePath = createRequire(import.meta.url).resolve('axe-core/axe.min.js');

/// axe-core, from npm beside the driver, finds nothing to report in `context` of the page as it
/// stands.
export async function expectAccessible(page, when, context = 'html') {
  if (!(await page.evaluate(() => 'axe' in window))) await page.addScriptTag({path: axePath});
  const violations = await page.evaluate((context) => axe.run(context).then((r) => r.violations.map(
      (v) => `${v.id}: ${v.nodes.map((node) => node.target.join(' ')).join(', ')}`)), context);
  assert.deepEqual(violations, [], `axe-core, ${when}`);
}

/// The page as it is drawn now, for checks of colour and size. `texts`: every visible element of
/// `root` with text of its own, controls included, with its font size in pixels and the contrast
/// of its text with what shows behind it and with white paper. `controls`: every visible control
/// but the console's invisible input, with its height and the contrast of its edge (its border or
/// its fill, whichever stands out more) with what shows around it. `focus`: the element with the
/// focus, its outline's style and width, and the outline's contrast with what shows around it.
/// Colours are composed through transparent backgrounds down to white. With `focusOnly`, the
/// focus alone.
export const survey = (page, root = 'html', focusOnly = false) => page.evaluate(([root, focusOnly]) => {
  const parse = (text) => {
    const [r, g, b, a = 1] = text.match(/[\d.]+/g).map(Number);
    return {rgb: [r, g, b], a};
  };
  const over = (top, under) => top.rgb.map((c, i) => c * top.a + under[i] * (1 - top.a));
  const behind = (element) => {
    const layers = [];
    for (let e = element; e; e = e.parentElement) {
      layers.push(parse(getComputedStyle(e).backgroundColor));
      if (layers.at(-1).a === 1) break;
    }
    return layers.reduceRight((under, layer) => over(layer, under), [255, 255, 255]);
  };
  const luminance = (rgb) => {
    const [r, g, b] = rgb.map((c) => {
      const s = c / 255;
      return s <= 0.04045 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
  };
  const contrast = (a, b) => {
    const [high, low] = [luminance(a), luminance(b)].sort((x, y) => y - x);
    return (high + 0.05) / (low + 0.05);
  };
  const shows = (e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility === 'visible';
  const name = (e) => e.id || `${e.tagName.toLowerCase()} "${e.textContent.trim().slice(0, 30)}"`;

  const active = document.activeElement;
  const focus = active && active !== document.body && {
    what: name(active), style: getComputedStyle(active).outlineStyle,
    width: parseFloat(getComputedStyle(active).outlineWidth),
    contrast: contrast(over(parse(getComputedStyle(active).outlineColor), behind(active.parentElement)),
        behind(active.parentElement)),
  };
  if (focusOnly) return {focus};
  const top = document.querySelector(root);
  const texts = [];
  for (const e of [top, ...top.querySelectorAll('*')]) {
    const own = Array.from(e.childNodes).some((n) => n.nodeType === Node.TEXT_NODE && n.textContent.trim());
    if (e.id === 'line' || !(own || e.matches('select, input')) || !shows(e)) continue;
    const style = getComputedStyle(e);
    const colour = over(parse(style.color), behind(e));
    texts.push({what: name(e), size: parseFloat(style.fontSize), contrast: contrast(colour, behind(e)),
      onPaper: contrast(colour, [255, 255, 255]), background: luminance(behind(e))});
  }
  const controls = [];
  for (const e of top.querySelectorAll('button, select, input, textarea, a[href]')) {
    if (e.id === 'line' || !shows(e)) continue;
    const style = getComputedStyle(e);
    const around = behind(e.parentElement);
    const border = style.borderTopStyle === 'none' || parseFloat(style.borderTopWidth) === 0 ?
      around : over(parse(style.borderTopColor), around);
    controls.push({what: name(e), height: e.getBoundingClientRect().height, disabled: e.matches(':disabled'),
      link: e.matches('a'), edge: Math.max(contrast(border, around), contrast(behind(e), around))});
  }
  return {texts, controls, focus};
}, [root, focusOnly]);

/// The focus of every element that Tab reaches from where the focus is, in its order, each as
/// `survey` gives it, once round.
export async function focusRings(page) {
  const rings = [];
  for (let step = 0; step < 100; ++step) {
    await page.keyboard.press('Tab');
    const {focus} = await survey(page, 'html', true);
    if (focus && rings.some((ring) => ring.what === focus.what)) break;
    if (focus) rings.push(focus);
  }
  return rings;
}

/// What A4 prints on within the page's margins of 12 mm: 186 × 273 mm, in CSS pixels.
export const kPrintable = {width: 703, height: 1032};

/// The page laid out on paper, as `printed` lays it out for its body: the pixels left on the
/// sheet below the lowest box of the page, and the height of a line of `lineOf`'s element.
export const roomOnSheet = (page, lineOf) => page.evaluate(([height, lineOf]) => {
  let bottom = 0;
  for (const e of document.body.querySelectorAll('*')) {
    if (e.getClientRects().length) bottom = Math.max(bottom, e.getBoundingClientRect().bottom);
  }
  return {room: height - bottom, line: parseFloat(getComputedStyle(document.querySelector(lineOf)).lineHeight)};
}, [kPrintable.height, lineOf]);

/// The page printed on A4: how many pages it takes. It prints once the fonts are ready. `body`
/// runs with the page laid out at the paper's width within its margins, under the print style.
export async function printed(page, body) {
  await page.evaluate(() => document.fonts.ready.then(() => {}));
  const pdf = await page.pdf({format: 'A4'});
  const pages = pdf.toString('latin1').match(/\/Type\s*\/Page(?![A-Za-z])/g).length;
  const screen = page.viewportSize();
  await page.emulateMedia({media: 'print'});
  await page.setViewportSize(kPrintable);
  try {
    await body();
  } finally {
    await page.emulateMedia({media: null});
    await page.setViewportSize(screen);
  }
  return pages;
}

/// Printed, every text of `root` is dark on white and at least 9 pt (12 px).
export async function expectOnPaper(page, root) {
  const {texts} = await survey(page, root);
  const faults = texts.filter((t) => t.size < 12 || t.onPaper < 7 || t.background < 0.9)
      .map((t) => `${t.what}: ${t.size} px, ${t.onPaper.toFixed(1)}:1`);
  assert.deepEqual(faults, [], 'on paper');
}
