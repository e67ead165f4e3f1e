// SPDX-License-Identifier: GPL-3.0-or-later
// The page in English: an English browser gets the game in English, with
// <html lang>; "Sprache…" switches every window at once and the page keeps
// the choice for the next visit.
'use strict';

const assert = require('node:assert/strict');
const { describe, it, before, after } = require('node:test');
const { launch } = require('./lib/browser');
const g = require('./lib/game');

const URL = process.env.MARVOLA_WEB_URL;

describe('the page in English', { skip: !URL && 'MARVOLA_WEB_URL is not set (tests/web/run sets it)', timeout: 300000 }, () => {
    let browser;
    let page;
    const errors = [];

    before(async () => {
        const was = process.env.MARVOLA_WEB_LANG;
        process.env.MARVOLA_WEB_LANG = 'en';
        try {
            browser = await launch();
        } finally {
            if (was === undefined) delete process.env.MARVOLA_WEB_LANG;
            else process.env.MARVOLA_WEB_LANG = was;
        }
        page = await browser.newPage();
        page.on('pageerror', err => errors.push(err.message));
        await page.goto(URL);
    });
    after(async () => {
        await browser?.close();
    });

    it('follows an English browser', async () => {
        await g.pastTitle(page, () => page.click('.window[data-template="PICTURE"] canvas'));
        assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
        assert.notEqual(await g.text(page, 401), 'Handel');
        assert.equal(await page.evaluate(() => localStorage.getItem('marvola-language')), null);
    });

    it('switches to German through Sprache…, and keeps it', async () => {
        await g.menu(page, 0, 106);
        await g.onTop(page, 'SPRACHE');
        await g.click(page, 1601);
        await g.click(page, 1);
        await g.onTop(page, 'MARVOLA');
        await page.waitForFunction(() => document.documentElement.lang === 'de');
        assert.equal(await g.text(page, 401), 'Handel');
        assert.equal(await page.evaluate(() => localStorage.getItem('marvola-language')), 'de');
        assert.deepEqual(errors, []);
    });
});
