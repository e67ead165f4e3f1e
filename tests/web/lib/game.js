// SPDX-License-Identifier: GPL-3.0-or-later
// Playing the page as a player does, through its data attributes: the window
// on top (body's data-window), controls by their ids, the main window's figures.
'use strict';

const WAIT = 20000;

// Waits until the window on top is the one named.
async function onTop(page, name, timeout = WAIT) {
    try {
        await page.waitForFunction(n => document.body.dataset.window === n, { timeout }, name);
    } catch (err) {
        const now = await page.evaluate(() => document.body.dataset.window);
        throw new Error(`waited for ${name} on top, ${now || 'nothing'} stayed`);
    }
}

// The window on top and its element's selector.
async function topName(page) {
    return page.evaluate(() => document.body.dataset.window);
}

function topSelector(name) {
    return `.window[data-template="${name}"]:not(.below):not([hidden])`;
}

// A mouse click on the control with this id in the window on top.
async function click(page, id) {
    const name = await topName(page);
    const el = await page.waitForSelector(`${topSelector(name)} [data-id="${id}"]`, { timeout: WAIT });
    await el.click();
}

// Picks a menu command of the main window with the mouse, or by touch.
async function menu(page, popup, id, how = 'click') {
    await page[how](`${topSelector('MARVOLA')} .menubar [data-popup="${popup}"]`);
    const item = await page.waitForSelector(`.popup [data-id="${id}"]`, { visible: true, timeout: WAIT });
    await item[how]();
}

// The text a control of the window on top shows.
async function text(page, id) {
    const name = await topName(page);
    return page.$eval(`${topSelector(name)} [data-id="${id}"]`, el => (el.tagName === 'INPUT' ? el.value : el.textContent));
}

// The data-id of the focused control, as a number (NaN for none).
async function focused(page) {
    return page.evaluate(() => {
        const el = document.activeElement;
        const control = el && el.closest('[data-id]');
        return control ? Number(control.dataset.id) : NaN;
    });
}

// The main window's line of title and name, the year and the six figures.
const FIGURES = { title: 600, year: 601, money: 602, land: 603, slaves: 604, ships: 605, soldiers: 606, riders: 607 };
async function figures(page) {
    return page.evaluate(ids => {
        const win = document.querySelector('.window[data-template="MARVOLA"]');
        const out = {};
        for (const [key, id] of Object.entries(ids)) {
            const t = win.querySelector(`[data-id="${id}"]`).textContent.trim();
            out[key] = /^-?\d+$/.test(t) ? Number(t) : t;
        }
        return out;
    }, FIGURES);
}

// The title picture is drawn, then goes on to the main window.
async function pastTitle(page, goOn) {
    await page.waitForFunction(() => document.body.dataset.pictureDrawn, { timeout: 60000 });
    await onTop(page, 'PICTURE');
    await goOn();
    await onTop(page, 'MARVOLA');
}

// The button that goes on in each report of the year end.
const CONTINUE = [800, 309, 407, 502, 1304];

// Clicks or presses Enter through the reports of a year end until the main
// window (or the one named) is on top again; gives the names of the reports seen.
async function throughReports(page, byKeyboard, back = 'MARVOLA') {
    const seen = [];
    for (let i = 0; i < 40; ++i) {
        await page.waitForFunction(() => document.body.dataset.window, { timeout: WAIT });
        const name = await topName(page);
        if (name === back) return seen;
        seen.push(name);
        const before = await page.evaluate(() => document.querySelector('#desk').innerHTML);
        if (byKeyboard) {
            await page.keyboard.press('Enter');
        } else {
            const ids = await page.$$eval(`${topSelector(name)} button[data-id]`, bs => bs.map(b => Number(b.dataset.id)));
            const id = ids.find(x => CONTINUE.includes(x)) ?? ids[0];
            await click(page, id);
        }
        await page.waitForFunction(b => document.querySelector('#desk').innerHTML !== b, { timeout: WAIT }, before);
    }
    throw new Error(`the year end did not come back to ${back}: ${seen.join(', ')}`);
}

// The games the browser keeps, as IDBFS stores them: path -> bytes (files only).
async function storedFiles(page) {
    return page.evaluate(() => new Promise((resolve, reject) => {
        const open = indexedDB.open('/home/web');
        open.onerror = () => reject(open.error);
        open.onsuccess = () => {
            const db = open.result;
            if (!db.objectStoreNames.contains('FILE_DATA')) { resolve({}); return; }
            const out = {};
            const cursor = db.transaction('FILE_DATA').objectStore('FILE_DATA').openCursor();
            cursor.onsuccess = () => {
                const c = cursor.result;
                if (!c) { db.close(); resolve(out); return; }
                if (c.value.contents) out[c.key] = Array.from(c.value.contents);
                c.continue();
            };
            cursor.onerror = () => reject(cursor.error);
        };
    }));
}

// Waits until the browser's storage holds a file whose path matches.
async function storedFile(page, pattern, timeout = WAIT) {
    const deadline = Date.now() + timeout;
    for (;;) {
        const files = await storedFiles(page);
        const hit = Object.keys(files).find(p => pattern.test(p));
        if (hit) return { path: hit, bytes: Buffer.from(files[hit]) };
        if (Date.now() > deadline) throw new Error(`the browser's storage holds no ${pattern}: ${Object.keys(files).join(', ')}`);
        await new Promise(resolve => setTimeout(resolve, 100));
    }
}

module.exports = { WAIT, onTop, topName, topSelector, click, menu, text, focused, figures, pastTitle, throughReports, storedFiles, storedFile };
