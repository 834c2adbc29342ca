// What the page's browser tests share: the system's Chromium, one check's report, what a check
// must not meet on the page, and axe-core.
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { chromium } from 'playwright-core';

/// The browser of CHROMIUM, kept from the network services that this machine's closed network
/// refuses.
export const launch = (options = {}) => chromium.launch({
  executablePath: process.env.CHROMIUM,
  args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'],
  ...options,
});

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
