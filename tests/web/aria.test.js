// SPDX-License-Identifier: GPL-3.0-or-later
// The page as a blind player hears it, read from Chromium's accessibility
// tree: every window a modal dialog named and described, every control named
// as the desktop names it, the focus where the keyboard rule puts it and back
// on the opener when a window closes, each result, refusal and notice said
// once by the one status region.
'use strict';

const assert = require('node:assert/strict');
const { describe, it, before, after } = require('node:test');
const { launch } = require('./lib/browser');
const g = require('./lib/game');
const { axTree, findAll, textOf, controls } = require('./lib/axtree');

const URL = process.env.MARVOLA_WEB_URL;

describe('the page with a screen reader', { skip: !URL && 'MARVOLA_WEB_URL is not set (tests/web/run sets it)', timeout: 300000 }, () => {
    let browser;
    let page;
    const errors = [];

    async function press(...names) {
        for (const name of names) await page.keyboard.press(name);
    }
    async function alt(letter) {
        await page.keyboard.down('Alt');
        await page.keyboard.press(letter);
        await page.keyboard.up('Alt');
    }
    // The window on top as the tree has it.
    async function topWindow() {
        return axTree(page, g.topSelector(await g.topName(page)));
    }
    // The focused node of the window on top.
    async function focusedNode() {
        const [node] = findAll(await topWindow(), n => n.focused);
        return node ? `${node.role}: ${node.name}` : 'nothing';
    }
    async function focusIs(want) {
        const deadline = Date.now() + g.WAIT;
        let now;
        while ((now = await focusedNode()) !== want) {
            if (Date.now() > deadline) assert.fail(`the focus is on ${now}, not ${want}`);
            await new Promise(resolve => setTimeout(resolve, 50));
        }
    }
    // What the status region says once the page has said something more.
    async function said(before) {
        await page.waitForFunction(n => Number(document.body.dataset.said || 0) > n, { timeout: g.WAIT }, before);
        const node = await axTree(page, '#status');
        // A modal window must not shut the status region out of the tree.
        assert.ok(!node.ignored, 'the status region is left out of the tree');
        return textOf(node);
    }
    const sayings = () => page.evaluate(() => Number(document.body.dataset.said || 0));

    before(async () => {
        browser = await launch();
        page = await browser.newPage();
        page.on('pageerror', err => errors.push(err.message));
        await page.goto(URL);
    });
    after(async () => {
        await browser?.close();
    });

    it('has one status region from the start, and no live region around the windows', async () => {
        const status = await axTree(page, '#status');
        assert.equal(status.role, 'status');
        assert.equal(status.live, 'polite');
        assert.equal(textOf(status), '');
        await page.waitForFunction(() => document.body.dataset.pictureDrawn, { timeout: 60000 });
        const live = await page.$$eval('[aria-live], [role=status], [role=alert], [role=log]', els => els.map(e => e.id || e.className));
        assert.deepEqual(live, ['status']);
        // The box that shows notices is not read a second time.
        assert.equal((await axTree(page, '#notice')), null);
    });

    it('names each window and puts the focus where the keyboard rule has it', async () => {
        const title = await topWindow();
        assert.equal(title.role, 'dialog');
        assert.equal(title.modal, true);
        assert.ok(title.name.trim(), 'the title picture has no name');
        await press('Enter');
        await g.onTop(page, 'MARVOLA');
        const main = await topWindow();
        assert.deepEqual([main.role, main.modal, main.name.trim()], ['dialog', true, '--== Marvola ==--']);
        assert.deepEqual(controls(main), ['menuitem: Spiel', 'menuitem: Information',
            'button: Handel', 'button: Krieg', 'button: Abgaben', 'button: Ende der Runde']);
        await focusIs('button: Handel');
        // An open menu holds the focus on its highlighted command, and gives
        // it back when it closes. The menus say their keys: Alt and the
        // letter, in an open menu the letter.
        await alt('s');
        await focusIs('menuitem: Neu');
        const key = async name => findAll(await topWindow(), x => x.role === 'menuitem' && x.name === name)[0]?.keyshortcuts;
        assert.deepEqual([await key('Spiel'), await key('Information'), await key('Laden')], ['Alt+S', 'Alt+I', 'L']);
        await press('ArrowDown');
        await focusIs('menuitem: Laden');
        await press('Escape');
        await focusIs('button: Handel');
        await alt('s');
        await focusIs('menuitem: Neu');
        await press('Enter');
        await g.onTop(page, 'INPUT');
        const input = await topWindow();
        assert.deepEqual([input.role, input.name], ['dialog', 'Marvola - Namenseingabe']);
        await focusIs('textbox: Wie wollen sie heißen?');
        await page.keyboard.type('Jürgen');
        await press('Enter');
        await g.onTop(page, 'ANFANG');
        // The introduction has no caption: it is named for what it is.
        const intro = await topWindow();
        assert.equal(intro.role, 'dialog');
        assert.ok(intro.name.trim() && intro.name !== 'Fenster', `the introduction is named "${intro.name}"`);
        await focusIs('button: Weiter');
        await press('Enter');
        await g.onTop(page, 'MARVOLA');
        await focusIs('button: Handel');
    });

    it('reads a deal: the field by its question, the keys in words, the result and the refusal once', async () => {
        await press('Enter');
        await g.onTop(page, 'HANDEL');
        await press('ArrowDown', 'ArrowDown');
        await focusIs('button: Land');
        await press('Enter');
        await g.onTop(page, 'LANDKAUF');
        const deal = await topWindow();
        assert.deepEqual([deal.role, deal.modal, deal.name], ['dialog', true, 'Land kaufen/verkaufen']);
        await focusIs('textbox: Wieviele Morgen wollen Sie ?');
        const names = controls(deal);
        for (const key of ['Löschen', 'Rücktaste', 'geteilt durch', 'mal', 'minus', 'plus', 'gleich', '7', '0'])
            assert.ok(names.includes(`button: ${key}`), `no key "${key}" in ${names.join(', ')}`);
        assert.deepEqual(findAll(deal, n => /[<>*/=+-]$/.test(n.name) && n.role === 'button'), []);

        let n = await sayings();
        await page.keyboard.type('10');
        await press('Tab');
        await focusIs('button: Kaufen');
        await press('Enter');
        // The result first, then the calculator's display, reset.
        assert.match(await said(n), /^Land wurden gekauft\./);

        // Typing says nothing (the screen reader echoes it); a refused
        // purchase is said.
        await page.keyboard.down('Shift');
        await press('Tab');
        await page.keyboard.up('Shift');
        await focusIs('textbox: Wieviele Morgen wollen Sie ?');
        n = await sayings();
        await page.keyboard.type('99999');
        await press('Tab');
        await focusIs('button: Kaufen');
        assert.equal(await sayings(), n);
        await press('Enter');
        assert.equal(await said(n), 'Sie haben nicht genug Sesterzen.');
        await new Promise(resolve => setTimeout(resolve, 300));
        assert.equal(await sayings(), n + 1, 'said more than once');

        // The keys say the calculator's display when it changes.
        for (const [key, display] of [['C', '0.'], ['7', '7.'], ['*', null], ['3', '3.'], ['=', '21.']]) {
            n = await sayings();
            await g.click(page, key.charCodeAt(0));
            if (display === null) {
                await new Promise(resolve => setTimeout(resolve, 300));
                assert.equal(await sayings(), n, `the key ${key} said something`);
            } else {
                assert.equal(await said(n), display, `after the key ${key}`);
            }
        }

        // The trade menu opens anew, the focus where the rule puts it, and the
        // status region forgets what the deal said; closing it gives the focus
        // back to the control that opened it, and the main window says the
        // year, the title and the money.
        await press('Escape');
        await g.onTop(page, 'HANDEL');
        await focusIs('button: Schiffe');
        assert.equal(textOf(await axTree(page, '#status')), '');
        n = await sayings();
        await press('Escape');
        await g.onTop(page, 'MARVOLA');
        await focusIs('button: Handel');
        const money = (await g.figures(page)).money;
        assert.equal(await said(n), `202 v.Chr, Römer Jürgen, ${money} Sesterzen`);
    });

    it('names each choice with the figures of its row', async () => {
        await press('Enter');
        await g.onTop(page, 'HANDEL');
        await g.click(page, 102);
        await g.onTop(page, 'VERKAUF');
        const goods = controls(await topWindow()).filter(c => c.startsWith('radio: '));
        assert.ok(goods.some(c => /^radio: Getreide, \d+ Scheffel auf Lager, [\d.]+ Sesterzen je Scheffel$/.test(c)), goods.join(', '));
        await press('Escape');
        await g.onTop(page, 'HANDEL');
        await g.click(page, 101);
        await g.onTop(page, 'SCHIFFE');
        await g.click(page, 202);
        await g.onTop(page, 'HANDELSSCHIFFESENDEN');
        const routes = controls(await topWindow()).filter(c => c.startsWith('radio: '));
        assert.ok(routes.includes('radio: Antiochia: Datteln'), routes.join(', '));
        await press('Escape');
        await g.onTop(page, 'SCHIFFE');
        await g.click(page, 204);
        await g.onTop(page, 'HANDEL');
        await g.click(page, 105);
        await g.onTop(page, 'MARVOLA');
        await focusIs('button: Handel');
    });

    it('describes each report of the year end by its text, figures with their labels', async () => {
        await press('Tab', 'Tab', 'Tab');
        await focusIs('button: Ende der Runde');
        await press('Enter');
        await g.onTop(page, 'BILANZ1');
        const seen = [];
        for (let i = 0; i < 40; ++i) {
            const name = await g.topName(page);
            if (name === 'MARVOLA') break;
            const report = await topWindow();
            seen.push(name);
            assert.ok(['dialog', 'alertdialog'].includes(report.role), `${name} is a ${report.role}`);
            assert.equal(report.modal, true, `${name} is not modal`);
            assert.ok(report.name.trim() && report.name !== 'Fenster', `${name} is named "${report.name}"`);
            assert.ok(report.description, `${name} has no description`);
            // Every figure the report shows is in what it says.
            const figures = findAll(report, x => x.role === 'StaticText' && /^-?\d+$/.test(x.name.trim())).map(x => x.name.trim());
            for (const f of figures) assert.ok(report.description.includes(f), `${name} does not say ${f}: ${report.description}`);
            const before = await g.topName(page) + await page.evaluate(() => document.body.dataset.serial);
            await press('Enter');
            await page.waitForFunction(b => document.body.dataset.window + document.body.dataset.serial !== b, { timeout: g.WAIT }, before);
        }
        assert.ok(seen.includes('BILANZ1'), `reports seen: ${seen}`);
        await g.onTop(page, 'MARVOLA');
        await focusIs('button: Handel');
    });

    it('names the chronicle\'s buttons by their year', async () => {
        await press('Tab', 'Tab', 'Tab');
        await focusIs('button: Ende der Runde');
        await press('Enter');
        await g.onTop(page, 'BILANZ1');
        await g.throughReports(page, true);
        await alt('i');
        await press('Enter');
        await g.onTop(page, 'CHRONIK');
        const chronicle = await topWindow();
        const names = controls(chronicle);
        // A row's button is described by the rest of its row, with the headings.
        const [row] = findAll(chronicle, x => x.name === 'Berichte 202 v.Chr');
        assert.match(row?.description ?? '', /Vermögen \d+/);
        for (const year of ['202 v.Chr', '201 v.Chr'])
            assert.ok(names.includes(`button: Berichte ${year}`), names.join(', '));
        assert.ok(!names.includes('button: Berichte'), names.join(', '));
        // A report shown again closes onto the button that showed it.
        await g.click(page, 1540);
        await g.onTop(page, 'BILANZ1');
        await g.throughReports(page, true, 'CHRONIK');
        await focusIs('button: Berichte 202 v.Chr');
        await press('Escape');
        await g.onTop(page, 'MARVOLA');
    });

    it('says a notice once, and a question is an alert dialog described by its text', async () => {
        let n = await sayings();
        await alt('s');
        await press('s');
        await g.onTop(page, 'SAVEFILE');
        // A file name field is named by its window's caption, as on the desktop.
        await focusIs('textbox: Spielstand speichern');
        await press('Enter');
        await g.onTop(page, 'MARVOLA');
        // The notice, then the main window's year, title and money.
        assert.match(await said(n), /^Gespeichert: Jürgen\.sav\. \d+ v\.Chr, Römer Jürgen, \d+ Sesterzen$/);

        await alt('s');
        await press('s');
        await g.onTop(page, 'SAVEFILE');
        await press('Enter');
        await g.onTop(page, 'MESSAGEBOX');
        const question = await topWindow();
        assert.equal(question.role, 'alertdialog');
        assert.match(question.description, /Jürgen\.sav/);
        await focusIs('button: Abbrechen');
        await press('Escape');
        await g.onTop(page, 'SAVEFILE');
        await press('Escape');
        await g.onTop(page, 'MARVOLA');
    });

    it('offers the stored games as a list of options, the picked one selected, and an error as an alert', async () => {
        await alt('s');
        await press('l');
        await g.onTop(page, 'OPENFILE');
        let open = await topWindow();
        const [list] = findAll(open, x => x.role === 'listbox');
        assert.equal(list.name, 'Gespeicherte Spiele');
        const options = findAll(list, x => x.role === 'option');
        assert.ok(options.length >= 2, `options: ${options.map(o => o.name)}`);
        assert.ok(options.every(o => o.selected === false), 'an option is selected before any is picked');
        assert.ok(controls(open).includes('button: Datei hochladen'), controls(open).join(', '));
        // Each says its key.
        const keysOf = names => names.map(name => findAll(open, x => x.name === name)[0]?.keyshortcuts);
        assert.deepEqual(keysOf(['Datei hochladen']), ['Alt+H']);
        const [field] = findAll(open, x => x.focused);
        assert.deepEqual([field.role, field.name], ['combobox', open.name]);

        await press('ArrowDown');
        await page.waitForSelector(`${g.topSelector('OPENFILE')} [role=option][aria-selected=true]`);
        open = await topWindow();
        const picked = findAll(open, x => x.role === 'option' && x.selected === true);
        assert.deepEqual(picked.map(o => o.name), [options[0].name]);
        const [owner] = findAll(open, x => x.focused);
        assert.equal(owner.activedescendant, await page.$eval(`${g.topSelector('OPENFILE')} [aria-selected=true]`, r => r.id));

        await page.keyboard.type('nirgends');
        await press('Enter');
        await g.onTop(page, 'ERRORBOX');
        const error = await topWindow();
        assert.equal(error.role, 'alertdialog');
        assert.match(error.description, /Die Datei kann nicht geöffnet werden\./);
        await focusIs('button: OK');
        await press('Enter');
        await g.onTop(page, 'MARVOLA');
    });

    it('raised no error in the page', () => {
        assert.deepEqual(errors, []);
    });
});
