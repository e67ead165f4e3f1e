// SPDX-License-Identifier: GPL-3.0-or-later
// One game in the page with the mouse, from the title picture through a year
// with a deal, a save the native program reads and writes byte for byte the
// same, a reload of the page and the game loaded back, to its chronicle.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { describe, it, before, after } = require('node:test');
const { launch, catchDownloads } = require('./lib/browser');
const g = require('./lib/game');
const { resave, newGame } = require('./lib/native');
const { titlePicture } = require('./lib/bitmap');

const URL = process.env.MARVOLA_WEB_URL;

describe('a game with the mouse', { skip: !URL && 'MARVOLA_WEB_URL is not set (tests/web/run sets it)', timeout: 300000 }, () => {
    let browser;
    let page;
    let downloads;
    const errors = [];
    // What the steps hand on to each other.
    let afterYear;
    let reports;
    let saved;

    before(async () => {
        browser = await launch();
        downloads = await catchDownloads(browser);
        page = await browser.newPage();
        page.on('pageerror', err => errors.push(err.message));
        await page.goto(URL);
    });
    after(async () => {
        await browser?.close();
        downloads?.remove();
    });

    it('draws the title picture, and a click on it opens the main window', async () => {
        await page.waitForFunction(() => document.body.dataset.pictureDrawn, { timeout: 60000 });
        await g.onTop(page, 'PICTURE');
        // The canvas shows the picture's own pixels, the right way up and round.
        const want = titlePicture();
        const points = [];
        for (let y = 0; y < want.height; y += 23) for (let x = y % 31; x < want.width; x += 31) points.push([x, y]);
        const shown = await page.$eval('.window[data-template="PICTURE"] canvas', (c, pts) => {
            const data = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
            return { width: c.width, height: c.height, rgb: pts.map(([x, y]) => Array.from(data.slice(4 * (y * c.width + x), 4 * (y * c.width + x) + 3))) };
        }, points);
        assert.deepEqual([shown.width, shown.height], [want.width, want.height]);
        const wrong = points.filter(([x, y], i) => shown.rgb[i].join() !== want.rgb(x, y).join());
        assert.equal(wrong.length, 0, `${wrong.length} of ${points.length} pixels differ, first at ${wrong[0]}`);

        await page.click('.window[data-template="PICTURE"] canvas');
        await g.onTop(page, 'MARVOLA');
        const f = await g.figures(page);
        assert.equal(f.title, 'Neues Spiel starten oder Spielstand laden !');
        assert.equal(f.money, 0);
    });

    it('starts a new game for "Jürgen" through Spiel, Neu', async () => {
        await g.menu(page, 0, 101);
        await g.onTop(page, 'INPUT');
        await page.type(`${g.topSelector('INPUT')} [data-id="100"]`, 'Jürgen');
        await g.click(page, 1);
        await g.onTop(page, 'ANFANG');
        assert.equal(await g.text(page, 353), 'Jürgen');
        await g.click(page, 352);
        await g.onTop(page, 'MARVOLA');
        assert.deepEqual(await g.figures(page), {
            title: 'Römer Jürgen', year: '202 v.Chr', money: 4000, land: 100,
            slaves: 0, ships: 0, soldiers: 0, riders: 0,
        });
    });

    it('buys land, ends the year and goes through its reports', async () => {
        await g.click(page, 401);
        await g.onTop(page, 'HANDEL');
        await g.click(page, 103);
        await g.onTop(page, 'LANDKAUF');
        // The keypad's keys write the amount as the field does.
        await g.click(page, 49);
        await g.click(page, 48);
        assert.equal(await g.text(page, 1107), '10');
        await g.click(page, 1101);
        await page.waitForFunction(() => document.querySelector('.window[data-template="LANDKAUF"] [data-id="1107"]').value !== '10');
        await g.click(page, 1102);
        await g.onTop(page, 'HANDEL');
        await g.click(page, 105);
        await g.onTop(page, 'MARVOLA');
        const bought = await g.figures(page);
        assert.equal(bought.land, 110);
        assert.ok(bought.money < 4000, `the land cost nothing: ${bought.money}`);

        await g.click(page, 999);
        reports = await g.throughReports(page, false);
        assert.ok(reports.includes('BILANZ1'), `reports seen: ${reports}`);
        afterYear = await g.figures(page);
        assert.equal(afterYear.year, '201 v.Chr');
        assert.equal(await page.$eval('.window[data-template="MARVOLA"]', el => el.hidden), false);
        // The year end keeps its autosave in the browser.
        await g.storedFile(page, /\/home\/web\/state\/marvola\/autosave\/.+\.sav$/);
    });

    it('asks before the page is left with the game unsaved', async () => {
        const asked = new Promise(resolve => page.once('dialog', async d => {
            await d.dismiss();
            resolve(d.type());
        }));
        const leaving = page.evaluate(() => location.reload()).catch(() => {});
        assert.equal(await Promise.race([asked, new Promise(resolve => setTimeout(resolve, 5000, 'no question'))]),
            'beforeunload');
        await leaving;
        await g.onTop(page, 'MARVOLA');
        assert.deepEqual(await g.figures(page), afterYear);
    });

    it('saves: the download is what the native program writes of the same game', async () => {
        const before = downloads.count();
        await g.menu(page, 0, 104);
        await g.onTop(page, 'SAVEFILE');
        assert.equal(await g.text(page, 100), 'Jürgen.sav');
        await g.click(page, 1);
        await g.onTop(page, 'MARVOLA');
        const file = await downloads.next();
        assert.equal(downloads.count(), before + 1);
        assert.equal(file.name, 'Jürgen.sav');

        const bytes = file.bytes;
        const lines = bytes.toString('latin1').split('\r\n');
        assert.equal(lines.pop(), '', 'the file ends with CR LF');
        assert.equal(lines.length, 33);
        assert.ok(lines.every(l => !l.includes('\n') && !l.includes('\r')), 'every line ends with CR LF');
        assert.ok(bytes.includes(Buffer.from([0x4a, 0xfc, 0x72])), '"Jür" in Windows-1252');
        assert.ok(!bytes.includes(Buffer.from([0xc3, 0xbc])), 'no UTF-8 "ü"');

        // The browser keeps the same file and its chronicle.
        const kept = await g.storedFile(page, /^\/home\/web\/saves\/Jürgen\.sav$/);
        assert.deepEqual(kept.bytes, bytes);
        const chronik = await g.storedFile(page, /^\/home\/web\/saves\/Jürgen\.chronik$/);

        const native = resave(bytes, chronik.bytes, 'Jürgen');
        assert.deepEqual(native.sav, bytes, 'the native save of the loaded game differs from the download');
        assert.deepEqual(native.chronik, chronik.bytes, 'the native chronicle differs from the page\'s');
        assert.equal(native.state.playerName, 'Jürgen');
        assert.deepEqual(
            [native.state.money, native.state.land, native.state.year, native.state.history.length],
            [afterYear.money, afterYear.land, 201, 1]);
        saved = { chronik: chronik.bytes };
    });

    it('asks before a save replaces a stored game, and offers each save made at once for download', async () => {
        const before = downloads.count();
        // Abbrechen in the question offers the save box again.
        await g.menu(page, 0, 104);
        await g.onTop(page, 'SAVEFILE');
        await g.click(page, 1);
        await g.onTop(page, 'MESSAGEBOX');
        assert.match(await g.text(page, 0), /Jürgen\.sav/);
        await g.click(page, 2);
        await g.onTop(page, 'SAVEFILE');
        await g.click(page, 2);
        await g.onTop(page, 'MARVOLA');
        for (let i = 0; i < 2; ++i) {
            await g.menu(page, 0, 104);
            await g.onTop(page, 'SAVEFILE');
            await g.click(page, 1);
            await g.onTop(page, 'MESSAGEBOX');
            await g.click(page, 1);
            await g.onTop(page, 'MARVOLA');
        }
        try {
            await downloads.next(5000);
            await downloads.next(5000);
        } finally {
            downloads.skip();
        }
        assert.equal(downloads.count(), before + 2);
    });

    it('after a reload loads the game back from the games the browser keeps', async () => {
        let asked = null;
        const onDialog = d => { asked = d.type(); d.accept(); };
        page.on('dialog', onDialog);
        await page.reload();
        page.off('dialog', onDialog);
        assert.equal(asked, null, 'a saved game needs no question on leaving');

        await g.pastTitle(page, () => page.keyboard.press('Escape'));
        assert.equal((await g.figures(page)).money, 0);
        await g.menu(page, 0, 103);
        await g.onTop(page, 'OPENFILE');
        const rows = await page.$$eval('.window[data-template="OPENFILE"] .files [data-path]', rs => rs.map(r => r.dataset.path));
        assert.equal(rows[0], '/home/web/saves/Jürgen.sav');
        assert.ok(rows.some(p => p.includes('/autosave/')), `no autosave offered: ${rows}`);
        const row = await page.$('.window[data-template="OPENFILE"] .files [data-path="/home/web/saves/Jürgen.sav"]');
        await row.click({ count: 2 });
        await g.onTop(page, 'MARVOLA');
        assert.deepEqual(await g.figures(page), afterYear);
    });

    it('shows the year that ended in the chronicle and offers it for download', async () => {
        await g.menu(page, 1, 105);
        await g.onTop(page, 'CHRONIK');
        assert.equal(await g.text(page, 1510), '202 v.Chr');
        assert.equal(await g.text(page, 1530), String(afterYear.money));
        assert.equal(await g.text(page, 1511), '');
        const chart = await page.$eval(`${g.topSelector('CHRONIK')} canvas[data-id="1500"]`, c => c.getAttribute('aria-label'));
        assert.match(chart, new RegExp(`202 v\\.Chr ${afterYear.money.toLocaleString('de-DE').replace('.', '\\.')}`));

        // The year's reports once more, and back.
        await g.click(page, 1540);
        await g.onTop(page, 'BILANZ1');
        assert.deepEqual(await g.throughReports(page, false, 'CHRONIK'), reports);

        const before = downloads.count();
        await page.click(`${g.topSelector('CHRONIK')} [data-role="chronicle"]`);
        const file = await downloads.next();
        assert.equal(file.name, 'Jürgen.chronik');
        assert.deepEqual(file.bytes, saved.chronik);
        await new Promise(resolve => setTimeout(resolve, 500));
        assert.equal(downloads.count(), before + 1, 'one click, one file');
        await g.click(page, 1553);
        await g.onTop(page, 'MARVOLA');
    });

    it('loads the downloaded game with its chronicle by upload into a browser that keeps none, by touch', async () => {
        const context = await browser.createBrowserContext();
        try {
            // This one is played by touch.
            const fresh = await context.newPage();
            await fresh.setViewport({ width: 1024, height: 768, hasTouch: true });
            fresh.on('pageerror', err => errors.push(err.message));
            await fresh.goto(URL);
            await g.pastTitle(fresh, () => fresh.tap('.window[data-template="PICTURE"] canvas'));
            await g.menu(fresh, 0, 103, 'tap');
            await g.onTop(fresh, 'OPENFILE');
            assert.equal(await fresh.$('.window[data-template="OPENFILE"] .files'), null);
            const picker = await fresh.$('.window[data-template="OPENFILE"] input[type="file"][data-role="upload"]');
            await picker.uploadFile(`${downloads.folder}/Jürgen.sav`, `${downloads.folder}/Jürgen.chronik`);
            await g.onTop(fresh, 'MARVOLA');
            assert.deepEqual(await g.figures(fresh), afterYear);
            await g.menu(fresh, 1, 105, 'tap');
            await g.onTop(fresh, 'CHRONIK');
            assert.equal(await g.text(fresh, 1510), '202 v.Chr');
            await fresh.tap(`${g.topSelector('CHRONIK')} [data-id="1553"]`);
            await g.onTop(fresh, 'MARVOLA');
        } finally {
            await context.close();
        }
    });

    it('keeps a stored game when another of the same name is uploaded', async () => {
        const stored = await g.storedFile(page, /^\/home\/web\/saves\/Jürgen\.sav$/);
        const other = `${downloads.folder}/other/Jürgen.sav`;
        fs.mkdirSync(path.dirname(other));
        fs.writeFileSync(other, newGame('Jürgen'));
        // Every change of the main window counts as unsaved, a load too.
        await g.menu(page, 0, 103);
        await g.onTop(page, 'MESSAGEBOX');
        await g.click(page, 1);
        await g.onTop(page, 'OPENFILE');
        const picker = await page.$('.window[data-template="OPENFILE"] input[type="file"][data-role="upload"]');
        await picker.uploadFile(other);
        await g.onTop(page, 'MARVOLA');
        const f = await g.figures(page);
        assert.deepEqual([f.year, f.money, f.land], ['202 v.Chr', 4000, 100]);
        assert.deepEqual((await g.storedFile(page, /^\/home\/web\/saves\/Jürgen\.sav$/)).bytes, stored.bytes);
        assert.deepEqual((await g.storedFile(page, /^\/home\/web\/saves\/Jürgen \(2\)\.sav$/)).bytes, fs.readFileSync(other));
        assert.deepEqual(errors, []);
    });
});
