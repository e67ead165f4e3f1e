// SPDX-License-Identifier: GPL-3.0-or-later
// Presses that cost a year: a double Enter past the title picture, and the
// second press of a double click, which must never reach the window its first
// click opened (the first report's "Weiter" lies under "Ende der Runde").
// Every other press works at once, however soon; keys are not held back.
'use strict';

const assert = require('node:assert/strict');
const { describe, it, before, after } = require('node:test');
const { launch } = require('./lib/browser');
const g = require('./lib/game');

const URL = process.env.MARVOLA_WEB_URL;

describe('double clicks and double Enters', { skip: !URL && 'MARVOLA_WEB_URL is not set (tests/web/run sets it)', timeout: 300000 }, () => {
    let browser;
    let page;
    const errors = [];

    // Every window that comes on top is written down, in the page.
    async function watchWindows() {
        await page.evaluate(() => {
            window.tops = [];
            let serial = document.body.dataset.serial;
            new MutationObserver(() => {
                if (document.body.dataset.serial === serial) return;
                serial = document.body.dataset.serial;
                window.tops.push(document.body.dataset.window);
            }).observe(document.body, { attributes: true, attributeFilter: ['data-serial'] });
        });
    }
    // The windows that came on top while the steps ran, once the game has
    // answered every event the page sent it. The steps start once the
    // double-click interval of the last press has passed: the guard would
    // take a press at the same place as the second of a double click, and
    // the keyboard goes through a year end faster than that.
    let lastPress = 0;
    async function windowsOpenedBy(steps) {
        await pause(lastPress + 450 - Date.now());
        await page.evaluate(() => { window.tops = []; });
        try {
            await steps();
        } finally {
            lastPress = Date.now();
        }
        await page.waitForFunction(() => document.body.dataset.idle === 'true', { timeout: g.WAIT });
        return page.evaluate(() => window.tops);
    }
    // The centre of a control of the window on top.
    async function centreOf(id) {
        const name = await g.topName(page);
        return page.$eval(`${g.topSelector(name)} [data-id="${id}"]`, el => {
            const r = el.getBoundingClientRect();
            return { x: r.x + r.width / 2, y: r.y + r.height / 2 };
        });
    }
    // A place on "Ende der Runde" where the first report has its "Weiter",
    // as this screen lays them out (one year ends to see it).
    async function underBoth() {
        const end = await rectOf(999);
        await g.click(page, 999);
        await g.onTop(page, 'BILANZ1');
        const weiter = await rectOf(800);
        await fromTheMainWindow();
        const box = {
            left: Math.max(end.left, weiter.left), top: Math.max(end.top, weiter.top),
            right: Math.min(end.right, weiter.right), bottom: Math.min(end.bottom, weiter.bottom),
        };
        assert.ok(box.left < box.right && box.top < box.bottom, '"Weiter" lies on "Ende der Runde"');
        await pause(450);
        return { x: (box.left + box.right) / 2, y: (box.top + box.bottom) / 2 };
    }
    async function rectOf(id) {
        const name = await g.topName(page);
        return page.$eval(`${g.topSelector(name)} [data-id="${id}"]`, el => {
            const r = el.getBoundingClientRect();
            return { left: r.left, top: r.top, right: r.right, bottom: r.bottom };
        });
    }
    // The control of the window on top at the place.
    async function controlAt(at) {
        return page.evaluate(({ x, y }) => {
            const el = document.elementFromPoint(x, y)?.closest('[data-id]');
            return el ? Number(el.dataset.id) : NaN;
        }, at);
    }
    const pause = ms => new Promise(resolve => setTimeout(resolve, Math.max(0, ms)));

    // Two presses where the first was, `gap` ms apart; the second counts as
    // the second of a double click, as a real mouse sends it.
    async function doubleClick(at, gap) {
        if (gap === 0) {
            await page.mouse.click(at.x, at.y, { count: 2 });
            return;
        }
        await page.mouse.click(at.x, at.y);
        await pause(gap);
        await page.mouse.click(at.x, at.y, { clickCount: 2 });
    }
    async function doubleTap(at, gap) {
        await page.touchscreen.tap(at.x, at.y);
        await pause(gap);
        await page.touchscreen.tap(at.x + 3, at.y + 3);
    }
    // Each case starts on the main window, whatever the one before left: Esc
    // goes back from every window but the main window, through a year end too.
    async function fromTheMainWindow() {
        for (let i = 0; i < 40 && (await g.topName(page)) !== 'MARVOLA'; ++i) {
            const serial = await page.evaluate(() => document.body.dataset.serial);
            await page.keyboard.press('Escape');
            await page.waitForFunction(s => document.body.dataset.serial !== s, { timeout: g.WAIT }, serial);
        }
        await g.onTop(page, 'MARVOLA');
    }

    // Where "Ende der Runde" is in the main window, once it has been seen.
    let endOfYear;

    // A desktop screen with a mouse; the double tap has a touch screen large
    // enough for the reports' dialog-unit layout at a finger's target size.
    const MOUSE = { width: 1024, height: 768 };
    const TOUCH = { width: 1600, height: 1000, hasTouch: true };
    before(async () => {
        browser = await launch();
        page = await browser.newPage();
        await page.setViewport(MOUSE);
        page.on('pageerror', err => errors.push(err.message));
        await page.goto(URL);
    });
    after(async () => {
        await browser?.close();
    });

    it('a double Enter past the title picture opens the trade menu, plays no year and keeps no autosave', async () => {
        await page.waitForFunction(() => document.body.dataset.pictureDrawn, { timeout: 60000 });
        await g.onTop(page, 'PICTURE');
        await page.keyboard.press('Enter');
        await page.keyboard.press('Enter');
        await g.onTop(page, 'HANDEL');
        await page.waitForFunction(() => document.body.dataset.idle === 'true');
        assert.equal(await g.topName(page), 'HANDEL');
        await page.keyboard.press('Escape');
        await g.onTop(page, 'MARVOLA');
        assert.equal(await g.focused(page), 401);
        endOfYear = await centreOf(999);
        assert.equal((await g.figures(page)).year, '202 v.Chr');
        const kept = Object.keys(await g.storedFiles(page)).filter(p => p.includes('/autosave/'));
        assert.deepEqual(kept, []);
    });

    it('a double click on the title picture opens the main window only', async () => {
        // Every change of the main window counts as unsaved: leaving asks.
        const leave = d => d.accept();
        page.on('dialog', leave);
        await page.reload();
        page.off('dialog', leave);
        await page.waitForFunction(() => document.body.dataset.pictureDrawn, { timeout: 60000 });
        await g.onTop(page, 'PICTURE');
        await watchWindows();
        // Where "Ende der Runde" will be once the main window is there.
        const opened = await windowsOpenedBy(() => doubleClick(endOfYear, 100));
        assert.equal(await controlAt(endOfYear), 999);
        assert.deepEqual(opened, ['MARVOLA']);
        assert.equal(await g.focused(page), 401);
    });

    it('starts a game for the double clicks', startGame);
    async function startGame() {
        await page.keyboard.down('Alt');
        await page.keyboard.press('s');
        await page.keyboard.up('Alt');
        await page.keyboard.press('Enter');
        await g.onTop(page, 'INPUT');
        await page.keyboard.type('Gaius');
        await page.keyboard.press('Enter');
        await g.onTop(page, 'ANFANG');
        await page.keyboard.press('Enter');
        await g.onTop(page, 'MARVOLA');
    }

    // Each case starts on the main window and presses "Ende der Runde" twice,
    // the second press where the first was; the first report, whose "Weiter"
    // lies beneath, must stay until it is pressed on purpose.
    const yearEnds = [
        { name: 'a double click at once', press: at => doubleClick(at, 0), windows: 1 },
        { name: 'a double click of 150 ms', press: at => doubleClick(at, 150), windows: 1 },
        { name: 'a double click of 350 ms', press: at => doubleClick(at, 350), windows: 1 },
        { name: 'a double tap', press: at => doubleTap(at, 120), windows: 1, screen: TOUCH },
        // After the double-click interval the second press is the player's
        // own, aimed at "Weiter".
        { name: 'two clicks 600 ms apart', press: at => doubleClick(at, 600), windows: 2 },
    ];
    for (const c of yearEnds) {
        it(`${c.name} on Ende der Runde ends one year and opens ${c.windows} window(s)`, async () => {
            // A screen of its own is a page of its own, with a game of its own.
            const mouse = page;
            if (c.screen) {
                page = await browser.newPage();
                page.on('pageerror', err => errors.push(err.message));
                await page.setViewport(c.screen);
                await page.goto(URL);
                await g.pastTitle(page, () => page.keyboard.press('Escape'));
                await watchWindows();
                await startGame();
            }
            try {
                await yearEnd(c);
            } finally {
                if (page !== mouse) await page.close();
                page = mouse;
            }
        });
    }
    async function yearEnd(c) {
        await fromTheMainWindow();
        const at = await underBoth();
        const year = (await g.figures(page)).year;
        const opened = await windowsOpenedBy(() => c.press(at));
        assert.equal(opened[0], 'BILANZ1');
        assert.equal(opened.length, c.windows, `windows opened: ${opened}`);
        if (c.windows === 1) assert.equal(await controlAt(at), 800, '"Weiter" lies under the pointer');
        await fromTheMainWindow();
        assert.notEqual((await g.figures(page)).year, year);
    }

    it('a double click on Abgaben types nothing with the key beneath it', async () => {
        await fromTheMainWindow();
        // A place on "Abgaben" where the dialog it opens has its key "2".
        const abgaben = await rectOf(403);
        await g.click(page, 403);
        await g.onTop(page, 'ABGABEN');
        const two = await rectOf(50);
        await fromTheMainWindow();
        const left = Math.max(abgaben.left, two.left);
        const top = Math.max(abgaben.top, two.top);
        const at = { x: (left + Math.min(abgaben.right, two.right)) / 2, y: (top + Math.min(abgaben.bottom, two.bottom)) / 2 };
        assert.ok(left < Math.min(abgaben.right, two.right) && top < Math.min(abgaben.bottom, two.bottom), 'the key "2" lies on "Abgaben"');
        const opened = await windowsOpenedBy(() => doubleClick(at, 100));
        assert.deepEqual(opened, ['ABGABEN']);
        assert.equal(await controlAt(at), 50, 'the key "2" lies under the pointer');
        assert.equal(await g.text(page, 1107), '');
    });

    it('a press elsewhere in the new window works at once', async () => {
        await fromTheMainWindow();
        const handel = await centreOf(401);
        const opened = await windowsOpenedBy(async () => {
            await page.mouse.click(handel.x, handel.y);
            await page.waitForFunction(() => document.body.dataset.window === 'HANDEL');
            const back = await centreOf(105);
            await page.mouse.click(back.x, back.y);
        });
        assert.deepEqual(opened, ['HANDEL', 'MARVOLA']);
    });

    it('a double click on a key of the keypad types it twice', async () => {
        await fromTheMainWindow();
        await g.click(page, 401);
        await g.onTop(page, 'HANDEL');
        await g.click(page, 103);
        await g.onTop(page, 'LANDKAUF');
        const one = await centreOf(49);
        assert.deepEqual(await windowsOpenedBy(() => doubleClick(one, 0)), []);
        assert.equal(await g.text(page, 1107), '11');
    });

    it('raised no error in the page', () => {
        assert.deepEqual(errors, []);
    });
});
