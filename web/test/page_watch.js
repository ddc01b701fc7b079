// A page's console errors and warnings, collected for the checks
// (WEB_TEST_VERBOSE=1 prints every console line too).
'use strict';

function watchPage(page) {
  const errors = [], warnings = [];
  page.on('console', (m) => {
    if (m.type() === 'error') errors.push(m.text());
    if (m.type() === 'warn' || m.type() === 'warning') warnings.push(m.text());
    if (process.env.WEB_TEST_VERBOSE) console.log('  [page ' + m.type() + '] ' + m.text());
  });
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('requestfailed', (r) => errors.push('request failed: ' + r.url() + ' (' + (r.failure() || {}).errorText + ')'));
  return { errors, warnings };
}

module.exports = { watchPage };
