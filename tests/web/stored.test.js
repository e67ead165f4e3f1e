// SPDX-License-Identifier: GPL-3.0-or-later
// The games the browser keeps, on a phone: the list shows whose game it is,
// its year and when it was stored; an upload the game cannot load is refused
// with its reason and leaves nothing behind; "Löschen" asks, then deletes
// the game with its chronicle. With a keyboard the page's own controls are
// in the window's Tab order.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { describe, it, before, after } = require('node:test');
const { launch } = require('./lib/browser');
const g = require('./lib/game');
const { newGame } = require('./lib/native');
const { faults } = require('./lib/fit');

const URL = process.env.MARVOLA_WEB_URL;
const OPENFILE = '.window[data-template="OPENFILE"]';

describe('the stored games', { skip: !URL && 'MARVOLA_WEB_URL is not set (tests/web/run sets it)', timeout: 300000 }, () => {
    let browser;
    let page;
    let folder;
    const errors = [];

    // The files of the module's folder of saves, right now.
    const saves = () => page.evaluate(() => Module.FS.readdir('/home/web/saves').filter(n => n[0] !== '.').sort());
    async function openLoad() {
        await page.tap(`${g.topSelector('MARVOLA')} .menubar [data-popup="0"]`);
        await (await page.waitForSelector('.popup [data-id="103"]', { visible: true })).tap();
        // A game changed since its last save (a load counts) asks first.
        await page.waitForFunction(() => ['OPENFILE', 'MESSAGEBOX'].includes(document.body.dataset.window), { timeout: g.WAIT });
        if ((await g.topName(page)) === 'MESSAGEBOX') await (await page.$(`${g.topSelector('MESSAGEBOX')} [data-id="1"]`)).tap();
        await g.onTop(page, 'OPENFILE');
    }
    async function pick(...files) {
        const picker = await page.$(`${OPENFILE} input[type="file"][data-role="upload"]`);
        await picker.uploadFile(...files.map(f => path.join(folder, f)));
    }

    before(async () => {
        folder = fs.mkdtempSync(path.join(os.tmpdir(), 'marvola-uploads-'));
        fs.writeFileSync(path.join(folder, 'Titus.sav'), newGame('Titus'));
        fs.writeFileSync(path.join(folder, 'gross.sav'), Buffer.alloc(64 * 1024 + 1, 0x31));
        fs.writeFileSync(path.join(folder, 'notizen.txt'), 'kein Spiel\r\n');
        fs.writeFileSync(path.join(folder, 'kaputt.sav'), 'das ist\r\nkein Spielstand\r\n');
        browser = await launch();
        page = await browser.newPage();
        page.on('pageerror', err => errors.push(err.message));
        page.on('dialog', d => d.accept());
        await page.setViewport({ width: 390, height: 844, hasTouch: true, isMobile: true });
        await page.goto(URL);
        await g.pastTitle(page, () => page.tap('.window[data-template="PICTURE"] canvas'));
    });
    after(async () => {
        await browser?.close();
        fs.rmSync(folder, { recursive: true, force: true });
    });

    it('refuses a file too large, one of another kind and a damaged one, and keeps none of them', async () => {
        await openLoad();
        const refusal = () => page.$eval(`${OPENFILE} .refusal`, el => (el.hidden ? '' : el.textContent));
        for (const [file, why] of [
            ['gross.sav', 'Die Datei ist zu groß.'],
            ['notizen.txt', 'Nur Spielstände (.sav) können geladen werden.'],
        ]) {
            await pick(file);
            await page.waitForFunction(sel => !document.querySelector(sel).hidden, {}, `${OPENFILE} .refusal`);
            assert.equal(await refusal(), why, file);
            assert.equal(await g.topName(page), 'OPENFILE');
            assert.deepEqual(await faults(page), []);
        }
        await pick('kaputt.sav');
        await g.onTop(page, 'ERRORBOX');
        assert.deepEqual(await faults(page), []);
        assert.match(await page.$eval(`${g.topSelector('ERRORBOX')} .message`, el => el.innerText), /^Die Datei ist kein gültiger Spielstand\./);
        await (await page.$(`${g.topSelector('ERRORBOX')} [data-id="1"]`)).tap();
        await g.onTop(page, 'MARVOLA');
        assert.deepEqual(await saves(), []);
        const kept = Object.keys(await g.storedFiles(page)).filter(p => p.startsWith('/home/web/saves/'));
        assert.deepEqual(kept, []);
    });

    it('shows each stored game with its player, year and date', async () => {
        await openLoad();
        await pick('Titus.sav');
        await g.onTop(page, 'MARVOLA');
        assert.equal((await g.figures(page)).title, 'Römer Titus');
        // Saved again, the game has its chronicle beside it.
        await page.tap(`${g.topSelector('MARVOLA')} .menubar [data-popup="0"]`);
        await (await page.waitForSelector('.popup [data-id="104"]', { visible: true })).tap();
        await g.onTop(page, 'SAVEFILE');
        assert.deepEqual(await faults(page), []);
        await (await page.$(`${g.topSelector('SAVEFILE')} [data-id="1"]`)).tap();
        await g.onTop(page, 'MESSAGEBOX');
        await (await page.$(`${g.topSelector('MESSAGEBOX')} [data-id="1"]`)).tap();
        await g.onTop(page, 'MARVOLA');
        await g.storedFile(page, /^\/home\/web\/saves\/Titus\.chronik$/);
        await openLoad();
        const row = await page.$eval(`${OPENFILE} .files [data-path="/home/web/saves/Titus.sav"]`, r => ({
            name: r.querySelector('.name').textContent, details: r.querySelector('.details').textContent,
        }));
        assert.equal(row.name, 'Titus.sav');
        assert.match(row.details, /^Titus · 202 v\.Chr · \d{2}\.\d{2}\.\d{4}, \d{2}:\d{2}$/);
        assert.equal(await page.$eval(`${OPENFILE} [data-role="delete"]`, b => b.disabled), true, 'nothing to delete before a row is picked');
    });

    it('deletes the picked game with its chronicle after a question, and keeps it if the answer is no', async () => {
        await (await page.$(`${OPENFILE} .files [data-path="/home/web/saves/Titus.sav"]`)).tap();
        await (await page.$(`${OPENFILE} [data-role="delete"]`)).tap();
        const question = await page.waitForSelector(`${OPENFILE} .question:not([hidden])`);
        assert.equal(await question.evaluate(q => q.querySelector('.message').textContent),
            'Soll der Spielstand „Titus.sav“ mit seiner Chronik gelöscht werden?');
        assert.deepEqual(await faults(page), []);
        await (await page.$(`${OPENFILE} [data-role="delete-no"]`)).tap();
        assert.deepEqual(await saves(), ['Titus.chronik', 'Titus.sav']);

        await (await page.$(`${OPENFILE} [data-role="delete"]`)).tap();
        await (await page.waitForSelector(`${OPENFILE} [data-role="delete-yes"]`, { visible: true })).tap();
        assert.deepEqual(await saves(), []);
        assert.equal(await page.$(`${OPENFILE} .files`), null);
        assert.match(await page.$eval(`${OPENFILE} .extra`, el => el.textContent), /noch kein Spiel gespeichert/);
        for (let i = 0; ; ++i) {
            const kept = Object.keys(await g.storedFiles(page)).filter(p => p.startsWith('/home/web/saves/'));
            if (!kept.length) break;
            assert.ok(i < 50, `the browser still keeps ${kept}`);
            await new Promise(resolve => setTimeout(resolve, 100));
        }
        assert.deepEqual(errors, []);
    });
});

describe('the page\'s own controls by keyboard', { skip: !URL && 'MARVOLA_WEB_URL is not set (tests/web/run sets it)', timeout: 120000 }, () => {
    it('come in the Tab order after the game\'s controls, forward and back', async () => {
        const browser = await launch();
        try {
            const page = await browser.newPage();
            await page.goto(URL);
            await g.pastTitle(page, () => page.keyboard.press('Escape'));
            const where = () => page.evaluate(() => {
                const el = document.activeElement;
                return el.dataset.role || el.dataset.path || (el.closest('[data-id]') ? 'id ' + el.closest('[data-id]').dataset.id : el.tagName);
            });
            const tab = async (shift = false) => {
                const before = await where();
                if (shift) await page.keyboard.down('Shift');
                await page.keyboard.press('Tab');
                if (shift) await page.keyboard.up('Shift');
                await page.waitForFunction(b => {
                    const el = document.activeElement;
                    const now = el.dataset.role || el.dataset.path || (el.closest('[data-id]') ? 'id ' + el.closest('[data-id]').dataset.id : el.tagName);
                    return now !== b && document.body.dataset.idle === 'true';
                }, { timeout: g.WAIT }, before);
                return where();
            };
            // The game's stops, then "Datei hochladen", then the field again.
            await g.menu(page, 0, 103);
            await g.onTop(page, 'OPENFILE');
            assert.equal(await where(), 'id 100');
            const forward = [await tab(), await tab(), await tab(), await tab()];
            assert.deepEqual(forward, ['id 1', 'id 2', 'upload-button', 'id 100']);
            assert.equal(await tab(true), 'upload-button');
            assert.equal(await tab(true), 'id 2');
            await page.keyboard.press('Escape');
            await g.onTop(page, 'MARVOLA');

            // "Chronik herunterladen" in the chronicle's window.
            await g.menu(page, 1, 105);
            await g.onTop(page, 'CHRONIK');
            const stops = [];
            for (let i = 0; i < 30 && !stops.includes('chronicle'); ++i) stops.push(await tab());
            assert.ok(stops.includes('chronicle'), `Tab went through ${stops}`);
            const next = await tab();
            assert.match(next, /^id /, 'past "Chronik herunterladen" the game\'s first stop');
        } finally {
            await browser.close();
        }
    });
});
