// SPDX-License-Identifier: GPL-3.0-or-later
// The reading-order layout of a window, for screens where its dialog-unit
// layout does not fit at a readable size: the same control elements, moved
// into rows as the template has them (kept together where they fit, wrapped
// where they don't), the keypad as a grid of keys, radio buttons as a list,
// a row of buttons across the width. page.js asks which layout a window
// takes whenever the viewport changes and hands back the elements it made.
'use strict';

window.MarvolaCompact = (function () {
    const coarse = window.matchMedia('(pointer: coarse)');
    // The smallest target a finger hits reliably, in CSS pixels.
    const TARGET = 44;
    // The window's edges and padding around its client area.
    const FRAME = 8;

    const AMOUNT_FIELD = 1107;
    const KEYS = new Set([...'0123456789+-*/=C'].map(c => c.charCodeAt(0)).concat([8]));
    const isKey = (win, c) => c.kind === 'button' && KEYS.has(c.id) && hasAmountField(win);
    function hasAmountField(win) {
        if (win.keypad === undefined) win.keypad = win.controls.some(c => c.kind === 'edit' && c.id === AMOUNT_FIELD);
        return win.keypad;
    }
    const targets = c => c.kind === 'button' || c.kind === 'radio' || c.kind === 'edit';

    // The dialog-unit layout, and how much larger than the font's units it is
    // drawn: under a finger as large as makes its smallest target 44 px high.
    // Where that is wider than the viewport, the reading order instead.
    function choose(win, unitX, unitY) {
        let scale = 1;
        if (coarse.matches) {
            const smallest = Math.min(...win.controls.filter(c => targets(c) && (c.kind !== 'button' || c.text)).map(c => c.h));
            if (Number.isFinite(smallest)) scale = Math.max(1, TARGET / (smallest * unitY));
        }
        const compact = Math.round(win.width * unitX * scale) + FRAME > document.documentElement.clientWidth;
        return { compact, scale: compact ? 1 : scale };
    }

    // The template's rows: controls whose middles lie within a row's height
    // belong to it, each row read from left to right. The keypad is one
    // block where its first key stands, each group of radio buttons one list
    // where its first button stands.
    function rowsOf(win) {
        const order = win.controls.map((c, i) => i)
            .filter(i => win.controls[i].kind !== 'frame')
            .sort((a, b) => win.controls[a].y - win.controls[b].y || win.controls[a].x - win.controls[b].x);
        const rows = [];
        let keypad = null;
        const lists = new Map();
        let row = null;
        for (const i of order) {
            const c = win.controls[i];
            if (isKey(win, c)) {
                if (!keypad) {
                    keypad = { keypad: true, items: [] };
                    rows.push(keypad);
                    row = null;
                }
                keypad.items.push(i);
                continue;
            }
            if (c.kind === 'radio') {
                if (!lists.has(c.group)) {
                    const list = { list: true, items: [] };
                    lists.set(c.group, list);
                    rows.push(list);
                    row = null;
                }
                lists.get(c.group).items.push(i);
                continue;
            }
            const middle = c.y + c.h / 2;
            if (c.kind === 'radio' || c.kind === 'group' || c.kind === 'chart' || !row || middle > row.bottom || row.single) {
                row = { items: [], top: c.y, bottom: c.y + c.h, single: c.kind === 'radio' || c.kind === 'group' || c.kind === 'chart' };
                rows.push(row);
            }
            row.items.push(i);
            row.bottom = Math.max(row.bottom, c.y + c.h);
        }
        for (const r of rows) if (!r.list) r.items.sort((a, b) => win.controls[a].x - win.controls[b].x);
        return rows;
    }

    // The keys keep their places on the keypad: one column for each
    // distinct left edge, one row for each distinct top.
    function keypadGrid(win, items, elements) {
        const grid = document.createElement('div');
        grid.className = 'keypad';
        const xs = [...new Set(items.map(i => win.controls[i].x))].sort((a, b) => a - b);
        const ys = [...new Set(items.map(i => win.controls[i].y))].sort((a, b) => a - b);
        grid.style.gridTemplateColumns = `repeat(${xs.length}, 1fr)`;
        for (const i of items) {
            const c = win.controls[i];
            const el = elements[i];
            clearPlace(el);
            el.style.gridColumn = String(xs.indexOf(c.x) + 1);
            el.style.gridRow = String(ys.indexOf(c.y) + 1);
            grid.appendChild(el);
        }
        return grid;
    }

    function clearPlace(el) {
        for (const p of ['left', 'top', 'width', 'height', 'gridColumn', 'gridRow', 'flexBasis']) el.style[p] = '';
    }

    // Lays the window's controls out in reading order (compact) or at their
    // dialog-unit places (place(el, c) puts one there, size(client) sizes the
    // client area); key names the layout, which is only redone when it changes.
    function arrange(windowEl, win, compact, key, place, size) {
        if (win.picture || win.service) return;
        const client = windowEl.querySelector(':scope > .client');
        const elements = windowEl.controls;
        if (windowEl.layout === key) return;
        const focused = document.activeElement;
        windowEl.layout = key;
        windowEl.classList.toggle('compact', compact);
        client.textContent = '';
        if (!compact) {
            size(client);
            win.controls.forEach((c, i) => {
                clearPlace(elements[i]);
                place(elements[i], c);
                client.appendChild(elements[i]);
            });
        } else {
            client.style.width = '';
            client.style.height = '';
            for (const r of rowsOf(win)) {
                if (r.keypad) {
                    client.appendChild(keypadGrid(win, r.items, elements));
                    continue;
                }
                const line = document.createElement('div');
                line.className = r.list ? 'row list' : 'row';
                const kinds = new Set(r.items.map(i => win.controls[i].kind));
                if (kinds.size === 1 && kinds.has('button')) line.classList.add('buttons');
                for (const i of r.items) {
                    clearPlace(elements[i]);
                    // A text's share of its row is its share in the template.
                    const c = win.controls[i];
                    if (c.kind === 'text' || c.kind === 'edit') elements[i].style.flexBasis = (c.w / win.width * 100).toFixed(1) + '%';
                    line.appendChild(elements[i]);
                }
                client.appendChild(line);
            }
        }
        if (focused && windowEl.contains(focused) && document.activeElement !== focused) focused.focus({ preventScroll: true });
    }

    // Calls back whenever the pointer changes between finger and mouse.
    function onChange(callback) {
        coarse.addEventListener('change', callback);
    }

    return { choose, arrange, onChange, coarse: () => coarse.matches };
})();
