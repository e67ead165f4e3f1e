// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the window on top suits a phone (tests/web/phone.test.js and the
// stored games' tests).
'use strict';

// What is wrong with the window on top as a finger and an eye meet it: the
// window or a control past the viewport (each control scrolled into view
// within its window first), a target smaller than 44 x 44 px, a text under
// 16 px. An open menu's items count as controls.
async function faults(page) {
    return page.evaluate(() => {
        const name = document.body.dataset.window;
        const win = document.querySelector(`.window[data-template="${name}"]:not(.below):not([hidden])`);
        if (!win) return [`no window ${name} on top`];
        const width = document.documentElement.clientWidth;
        const height = window.innerHeight;
        const out = [];
        const outside = r => r.left < -0.5 || r.top < -0.5 || r.right > width + 0.5 || r.bottom > height + 0.5;
        const where = r => `${Math.round(r.left)},${Math.round(r.top)} ${Math.round(r.width)}x${Math.round(r.height)}`;
        const label = el => `${name} ${el.dataset.id || el.dataset.role || el.dataset.popup || el.className} "${el.textContent.trim().slice(0, 20)}"`;
        if (outside(win.getBoundingClientRect())) out.push(`${name} at ${where(win.getBoundingClientRect())}`);
        const shown = el => el.offsetParent !== null && getComputedStyle(el).visibility !== 'hidden';
        const targets = win.querySelectorAll('button, .radio, input[type=text], .menubar .title, .files [data-path], .popup:not([hidden]) .item');
        for (const el of targets) {
            if (!shown(el)) continue;
            el.scrollIntoView({ block: 'nearest', inline: 'nearest' });
            const r = el.getBoundingClientRect();
            if (outside(r)) out.push(`${label(el)} outside at ${where(r)}`);
            if (r.width < 43.5 || r.height < 43.5) out.push(`${label(el)} only ${where(r)}`);
        }
        for (const el of win.querySelectorAll('*')) {
            const hasText = Array.from(el.childNodes).some(n => n.nodeType === Node.TEXT_NODE && n.textContent.trim());
            if (!hasText || !shown(el)) continue;
            const size = parseFloat(getComputedStyle(el).fontSize);
            if (size < 16) out.push(`${label(el)} in ${size} px`);
        }
        win.querySelector('.client')?.scrollTo(0, 0);
        return out;
    });
}

module.exports = { faults };
