// SPDX-License-Identifier: GPL-3.0-or-later
// The page on a phone, by touch: a year played on two screen sizes with every
// window inside the viewport, every target at least 44 px high and every text
// at least 16 px; a turn to landscape; the files served compressed, the
// loading shown and a failed one said; a reload without a network.
'use strict';

const assert = require('node:assert/strict');
const { describe, it, before, after } = require('node:test');
const { launch } = require('./lib/browser');
const g = require('./lib/game');
const { faults } = require('./lib/fit');

const URL = process.env.MARVOLA_WEB_URL;
const skip = !URL && 'MARVOLA_WEB_URL is not set (tests/web/run sets it)';

const PHONES = [
    { width: 390, height: 844, hasTouch: true, isMobile: true },
    { width: 320, height: 568, hasTouch: true, isMobile: true },
];

async function tap(page, id) {
    const name = await g.topName(page);
    const el = await page.waitForSelector(`${g.topSelector(name)} [data-id="${id}"]`, { timeout: g.WAIT });
    await el.tap();
}
async function tapRole(page, role) {
    const name = await g.topName(page);
    await (await page.waitForSelector(`${g.topSelector(name)} [data-role="${role}"]`, { timeout: g.WAIT })).tap();
}

for (const screen of PHONES) {
    describe(`the page on a phone of ${screen.width} x ${screen.height}`, { skip, timeout: 300000 }, () => {
        let browser;
        let page;
        const errors = [];
        const encodings = {};
        // Every window met on the way, and what was wrong with it.
        const seen = [];
        async function look() {
            const name = await g.topName(page);
            seen.push(name);
            assert.deepEqual(await faults(page), [], `${name} on ${screen.width} x ${screen.height}`);
        }

        before(async () => {
            browser = await launch();
            page = await browser.newPage();
            page.on('pageerror', err => errors.push(err.message));
            page.on('dialog', d => d.accept());
            page.on('response', r => {
                const file = r.url().replace(/.*\//, '');
                if (/^marvola\./.test(file)) encodings[file] = r.headers()['content-encoding'] || '';
            });
            await page.setViewport(screen);
            await page.goto(URL);
        });
        after(async () => {
            await browser?.close();
        });

        it('loads with a bar of the bytes received and the module compressed, and shows the title picture in the viewport', async () => {
            await page.waitForFunction(() => document.body.dataset.pictureDrawn, { timeout: 60000 });
            const loaded = await page.evaluate(() => [Number(document.body.dataset.loaded), Number(document.body.dataset.total)]);
            assert.ok(loaded[1] > 1000000, `the total to load: ${loaded[1]}`);
            assert.equal(loaded[0], loaded[1]);
            for (const file of ['marvola.wasm', 'marvola.data', 'marvola.js'])
                assert.match(encodings[file] || 'none', /^(br|gzip)$/, `${file} served with Content-Encoding ${encodings[file]}`);
            await g.onTop(page, 'PICTURE');
            const canvas = await page.$eval('.window[data-template="PICTURE"] canvas', c => c.getBoundingClientRect().width);
            assert.ok(canvas <= screen.width, `the title picture is ${canvas} px wide`);
            await look();
        });

        it('plays a year by touch with every window in reach', async () => {
            await page.tap('.window[data-template="PICTURE"] canvas');
            await g.onTop(page, 'MARVOLA');
            await look();
            await page.tap(`${g.topSelector('MARVOLA')} .menubar [data-popup="0"]`);
            await page.waitForSelector('.popup[data-popup="0"]:not([hidden])');
            assert.deepEqual(await faults(page), []);
            await page.tap('.popup [data-id="101"]');
            await g.onTop(page, 'INPUT');
            await look();
            await page.type(`${g.topSelector('INPUT')} [data-id="100"]`, 'Livia');
            await tap(page, 1);
            await g.onTop(page, 'ANFANG');
            await look();
            await tap(page, 352);
            await g.onTop(page, 'MARVOLA');
            await look();

            await tap(page, 401);
            await g.onTop(page, 'HANDEL');
            await look();
            await tap(page, 103);
            await g.onTop(page, 'LANDKAUF');
            await look();
            await tap(page, 49);
            await tap(page, 48);
            assert.equal(await g.text(page, 1107), '10');
            await tap(page, 1101);
            await page.waitForFunction(() => document.querySelector('.window[data-template="LANDKAUF"] [data-id="1107"]').value !== '10');
            await tap(page, 1102);
            await g.onTop(page, 'HANDEL');
            await tap(page, 105);
            await g.onTop(page, 'MARVOLA');
            assert.equal((await g.figures(page)).land, 110);

            for (const [id, name] of [[402, 'KRIEG'], [403, 'ABGABEN']]) {
                await tap(page, id);
                await g.onTop(page, name);
                await look();
                await tapRole(page, 'close');
                await g.onTop(page, 'MARVOLA');
            }

            await tap(page, 999);
            const CONTINUE = [800, 309, 407, 502, 1304];
            for (let i = 0; i < 40 && (await g.topName(page)) !== 'MARVOLA'; ++i) {
                await look();
                const name = await g.topName(page);
                const serial = await page.evaluate(() => document.body.dataset.serial);
                const ids = await page.$$eval(`${g.topSelector(name)} button[data-id]`, bs => bs.map(b => Number(b.dataset.id)));
                await tap(page, ids.find(x => CONTINUE.includes(x)) ?? ids[0]);
                await page.waitForFunction(s => document.body.dataset.serial !== s, { timeout: g.WAIT }, serial);
            }
            await g.onTop(page, 'MARVOLA');
            assert.equal((await g.figures(page)).year, '201 v.Chr');
            assert.ok(seen.includes('BILANZ1'), `windows seen: ${seen}`);

            await page.tap(`${g.topSelector('MARVOLA')} .menubar [data-popup="1"]`);
            await page.waitForSelector('.popup[data-popup="1"]:not([hidden])');
            assert.deepEqual(await faults(page), []);
            await page.tap('.popup [data-id="105"]');
            await g.onTop(page, 'CHRONIK');
            await look();
            await tapRole(page, 'close');
            await g.onTop(page, 'MARVOLA');
        });

        // The page has taken the new width once the window on top has moved
        // inside it.
        async function turned(width) {
            await page.waitForFunction(w => {
                if (document.documentElement.clientWidth !== w) return false;
                const r = document.querySelector(`.window[data-template="${document.body.dataset.window}"]`).getBoundingClientRect();
                return r.left >= 0 && r.right <= w && r.bottom <= window.innerHeight;
            }, { timeout: g.WAIT }, width);
        }

        it('follows a turn to landscape and back', async () => {
            await page.setViewport({ ...screen, width: screen.height, height: screen.width });
            await turned(screen.height);
            await look();
            await tap(page, 401);
            await g.onTop(page, 'HANDEL');
            await tap(page, 103);
            await g.onTop(page, 'LANDKAUF');
            await look();
            await page.setViewport(screen);
            await turned(screen.width);
            await look();
            await tap(page, 1102);
            await g.onTop(page, 'HANDEL');
            await tap(page, 105);
            await g.onTop(page, 'MARVOLA');
        });

        it('starts again without a network', async () => {
            await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
            await page.setOfflineMode(true);
            try {
                await page.reload();
                await page.waitForFunction(() => document.body.dataset.pictureDrawn, { timeout: 60000 });
                await g.onTop(page, 'PICTURE');
                await page.tap('.window[data-template="PICTURE"] canvas');
                await g.onTop(page, 'MARVOLA');
            } finally {
                await page.setOfflineMode(false);
            }
        });

        it('raised no error in the page', () => {
            assert.deepEqual(errors, []);
        });
    });
}

describe('a page whose module does not arrive', { skip, timeout: 60000 }, () => {
    it('says so in German and offers to load it again', async () => {
        const browser = await launch();
        try {
            const page = await browser.newPage();
            await page.setRequestInterception(true);
            page.on('request', r => (r.url().endsWith('/marvola.wasm') ? r.abort() : r.continue()));
            await page.goto(URL);
            const alert = await page.waitForSelector('#loading[role=alert]', { timeout: 30000 });
            assert.match(await alert.evaluate(el => el.textContent), /^Marvola konnte nicht geladen werden\./);
            assert.ok(await page.$('#loading[role=alert] button'));
        } finally {
            await browser.close();
        }
    });
});
