// SPDX-License-Identifier: GPL-3.0-or-later
// One game in the page by keyboard alone: the page hands Tab, Enter, Esc, the
// arrows, Space and Alt+letter to the game's keyboard rule, typing goes into
// the fields.
'use strict';

const assert = require('node:assert/strict');
const { describe, it, before, after } = require('node:test');
const { launch, catchDownloads } = require('./lib/browser');
const g = require('./lib/game');
const { resave } = require('./lib/native');

const URL = process.env.MARVOLA_WEB_URL;

describe('a game by keyboard', { skip: !URL && 'MARVOLA_WEB_URL is not set (tests/web/run sets it)', timeout: 300000 }, () => {
    let browser;
    let page;
    let keys;
    let downloads;
    const errors = [];
    let afterYear;

    async function alt(letter) {
        await keys.down('Alt');
        await keys.press(letter);
        await keys.up('Alt');
    }
    async function press(...names) {
        for (const name of names) await keys.press(name);
    }
    // The focus moves once the game has answered a key.
    async function focusOn(id) {
        try {
            await page.waitForFunction(n => {
                const c = document.activeElement && document.activeElement.closest('[data-id]');
                return c && Number(c.dataset.id) === n;
            }, { timeout: g.WAIT }, id);
        } catch {
            assert.fail(`the focus stayed on ${await g.focused(page)} in ${await g.topName(page)}, not ${id}`);
        }
    }

    // Tab until the control has the focus, one stop at a time: each Tab goes
    // to the game and back before the next.
    async function tabTo(id) {
        for (let i = 0; i < 30; ++i) {
            const now = await g.focused(page);
            if (now === id) return;
            await press('Tab');
            await page.waitForFunction(was => {
                const c = document.activeElement && document.activeElement.closest('[data-id]');
                return c && Number(c.dataset.id) !== was;
            }, { timeout: g.WAIT }, now);
        }
        await focusOn(id);
    }

    before(async () => {
        browser = await launch();
        downloads = await catchDownloads(browser);
        page = await browser.newPage();
        keys = page.keyboard;
        page.on('pageerror', err => errors.push(err.message));
        await page.goto(URL);
    });
    after(async () => {
        await browser?.close();
        downloads?.remove();
    });

    it('Enter goes on from the title picture; Alt+S and the arrows pick Neu', async () => {
        await g.pastTitle(page, () => press('Enter'));
        await alt('s');
        await page.waitForSelector('.popup .current[data-id="101"]');
        await press('ArrowDown');
        await page.waitForSelector('.popup .current[data-id="103"]');
        await press('ArrowUp', 'Enter');
        await g.onTop(page, 'INPUT');
        await focusOn(100);
    });

    it('takes a typed name with umlauts up to the field\'s eleven characters', async () => {
        await keys.type('Jürgen Müller');
        assert.equal(await g.text(page, 100), 'Jürgen Müll');
        await press('Enter');
        await g.onTop(page, 'ANFANG');
        assert.equal(await g.text(page, 353), 'Jürgen Müll');
        await press('Enter');
        await g.onTop(page, 'MARVOLA');
        assert.equal((await g.figures(page)).money, 4000);
    });

    it('buys land with the arrows, typing an amount, Tab, Enter and Esc', async () => {
        // After the introduction the focus is on Handel, not on Ende der Runde.
        await focusOn(401);
        await press('Enter');
        await g.onTop(page, 'HANDEL');
        await press('ArrowDown', 'ArrowDown');
        await focusOn(103);
        await press('Enter');
        await g.onTop(page, 'LANDKAUF');
        await focusOn(1107);
        // The first Tab from the amount goes to "Kaufen", never to "Alle".
        await keys.type('7');
        await press('Tab');
        await focusOn(1101);
        await press('Enter');
        await page.waitForFunction(() => document.querySelector('.window[data-template="LANDKAUF"] [data-id="1107"]').value !== '7');
        await press('Escape');
        await g.onTop(page, 'HANDEL');
        await press('Escape');
        await g.onTop(page, 'MARVOLA');
        const f = await g.figures(page);
        assert.equal(f.land, 107);
        assert.ok(f.money < 4000);
    });

    it('Esc in the question of Neu over an unsaved game keeps the game', async () => {
        const before = await g.figures(page);
        await alt('s');
        await press('Enter');
        await g.onTop(page, 'MESSAGEBOX');
        await press('Escape');
        await g.onTop(page, 'MARVOLA');
        assert.deepEqual(await g.figures(page), before);
    });

    it('ends the year by Enter and comes back with the focus on Handel', async () => {
        await tabTo(999);
        await press('Enter');
        await g.onTop(page, 'BILANZ1');
        await g.throughReports(page, true);
        await focusOn(401);
        afterYear = await g.figures(page);
        assert.equal(afterYear.year, '201 v.Chr');
    });

    it('saves by Alt+S, S and Enter as the native program would', async () => {
        await alt('s');
        await press('s');
        await g.onTop(page, 'SAVEFILE');
        assert.equal(await g.text(page, 100), 'Jürgen Müll.sav');
        await press('Enter');
        const file = await downloads.next();
        assert.equal(file.name, 'Jürgen Müll.sav');
        assert.deepEqual(resave(file.bytes, null, 'Jürgen Müll').sav, file.bytes);
    });

    it('after a reload loads the game by its typed name, once mistyped', async () => {
        await g.storedFile(page, /^\/home\/web\/saves\/Jürgen Müll\.sav$/);
        await page.reload();
        await g.pastTitle(page, () => press(' '));
        await alt('s');
        await press('l');
        await g.onTop(page, 'OPENFILE');
        await focusOn(100);
        // The proposed pattern is selected, so typing replaces it.
        await keys.type('Jürgen Mül');
        await press('Enter');
        await g.onTop(page, 'ERRORBOX');
        // The sentence, then the file by its name and why, each on its own line.
        const message = await page.$eval(`${g.topSelector('ERRORBOX')} .message`, el => el.innerText);
        assert.deepEqual(message.split(/\r?\n/), [
            'Die Datei kann nicht geöffnet werden.',
            '„Jürgen Mül.sav“: Die Datei wurde nicht gefunden',
        ]);
        await press('Enter');
        await g.onTop(page, 'MARVOLA');

        await alt('s');
        await press('l');
        await g.onTop(page, 'MESSAGEBOX');
        assert.equal(await g.text(page, 0),
            'Das Spiel ist nicht gespeichert. Wollen Sie wirklich einen anderen Spielstand laden?');
        await press('Tab', 'Enter');
        await g.onTop(page, 'OPENFILE');
        await keys.type('Jürgen Müll');
        await press('Enter');
        await g.onTop(page, 'MARVOLA');
        assert.deepEqual(await g.figures(page), afterYear);

        await alt('i');
        await press('Enter');
        await g.onTop(page, 'CHRONIK');
        assert.equal(await g.text(page, 1510), '202 v.Chr');
        await press('Escape');
        await g.onTop(page, 'MARVOLA');
    });

    // Years ended faster than one a second, as Enter held down ends them, have
    // autosaves of the same file time in the module's file system; the ten
    // newest must stay all the same.
    it('keeps the autosaves of the ten newest years', async () => {
        for (let year = 0; year < 11; ++year) {
            await tabTo(999);
            await press('Enter');
            await g.onTop(page, 'BILANZ1');
            await g.throughReports(page, true);
            await focusOn(401);
        }
        assert.equal((await g.figures(page)).year, '190 v.Chr');
        await g.storedFile(page, /autosave\/Jürgen Müll 190 v\.Chr\.sav$/);
        await new Promise(resolve => setTimeout(resolve, 500));
        const kept = Object.keys(await g.storedFiles(page))
            .map(p => /autosave\/Jürgen Müll (\d+) v\.Chr\.(sav|chronik)$/.exec(p))
            .filter(Boolean)
            .map(m => `${m[1]}.${m[2]}`)
            .sort();
        const years = Array.from({ length: 10 }, (_, i) => 190 + i);
        assert.deepEqual(kept, years.flatMap(y => [`${y}.chronik`, `${y}.sav`]));
    });

    it('raised no error in the page', () => {
        assert.deepEqual(errors, []);
    });
});
