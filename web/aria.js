// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears of the page: each window a modal dialog named
// by its caption (or by what it is) and described by its text, each control
// named as the desktop names it, and one status line that says each result,
// refusal and notice once. The names come with the snapshot, from the one
// table every front end reads; page.js draws, this file only names.
'use strict';

window.MarvolaAria = (function () {
    const status = document.getElementById('status');

    // ---- the status line ------------------------------------------------------
    // Emptied first, so that a text said before is said again when it comes
    // back (two refusals in a row), and filled a moment later, when screen
    // readers have seen it empty.
    let said = '';
    let sayTimer = null;
    function announce(text) {
        text = (text || '').trim();
        if (!text) return;
        clearTimeout(sayTimer);
        status.textContent = '';
        said = text;
        sayTimer = setTimeout(() => {
            status.textContent = said;
            document.body.dataset.said = String(Number(document.body.dataset.said || 0) + 1);
        }, 60);
    }
    // What the status line said belongs to the window it was said in.
    function quiet() {
        clearTimeout(sayTimer);
        said = '';
        status.textContent = '';
    }

    // ---- names -----------------------------------------------------------------
    // "&Neu" reads "Neu"; "&&" is one "&".
    function plain(text) {
        return (text || '').replace(/&(&?)/g, '$1');
    }
    // A label with an underlined letter is named as one word: the element
    // around the letter would split it for some screen readers ("Datei
    // h ochladen"). A trailing ellipsis is not read.
    function mnemonicName(text) {
        return spoken(plain(text));
    }
    function spoken(shownText) {
        return (shownText || '').replace(/\s*…$/, '').trim();
    }

    let ids = 0;
    function idOf(el) {
        if (!el.id) el.id = 'a11y-' + (++ids);
        return el.id;
    }

    function setAttr(el, name, value) {
        if (value === undefined || value === null || value === '') {
            if (el.hasAttribute(name)) el.removeAttribute(name);
        } else if (el.getAttribute(name) !== value) {
            el.setAttribute(name, value);
        }
    }

    // The element that takes the focus and carries the name: a radio row's
    // input, else the control itself.
    function focusable(el) {
        return el.classList.contains('radio') ? el.firstChild : el;
    }

    // A window of questions and errors interrupts: an alert dialog.
    const ALERTS = new Set(['MESSAGEBOX', 'ERRORBOX']);

    // Fixed texts of a window in reading order: what a report or a question
    // says. Empty texts and those of other controls' labels are left out.
    function describingTexts(el, win) {
        const out = [];
        if (win.picture || !win.controls) return out;
        win.controls.forEach((c, i) => {
            if (c.kind !== 'text' || !plain(c.text).trim()) return;
            out.push(el.controls[i]);
        });
        return out;
    }

    // What the window is, once, when it is made.
    function dressWindow(el, win) {
        el.setAttribute('role', ALERTS.has(win.name) ? 'alertdialog' : 'dialog');
        const caption = el.querySelector(':scope > .caption > span');
        const name = win.accName || (win.picture ? win.picture.caption : win.caption);
        if (caption && caption.textContent.trim() && caption.textContent.trim() === (name || '').trim()) {
            el.removeAttribute('aria-label');
            el.setAttribute('aria-labelledby', idOf(caption));
        } else {
            setAttr(el, 'aria-label', (name || '').trim() || 'Fenster');
        }
        // The close box is the mouse's; Esc does the same.
        const close = el.querySelector(':scope > .caption > button.close');
        if (close) close.setAttribute('aria-hidden', 'true');
        el.querySelectorAll('[role=listbox]').forEach(list => dressList(list, el));
        // The page's own buttons and the menus: the game's controls are named
        // by update(), a radio row through its input.
        el.querySelectorAll('u').forEach(u => {
            const owner = u.closest('button, [role=menuitem]');
            if (owner && !owner.dataset.index) owner.setAttribute('aria-label', spoken(owner.textContent));
        });
        // The page's own description element, filled by update().
        const about = document.createElement('div');
        about.className = 'a11y-only';
        about.hidden = true;
        el.appendChild(about);
        el.a11yAbout = about;
    }

    // The stored games: a list whose rows are options, the one picked
    // selected; the file name field owns it, as a combo box owns its list,
    // so that the arrow keys (which stay in the field) read each row.
    function dressList(list, windowEl) {
        idOf(list);
        const field = windowEl.querySelector('input[type=text]');
        if (field) {
            field.setAttribute('role', 'combobox');
            field.setAttribute('aria-autocomplete', 'none');
            field.setAttribute('aria-expanded', 'true');
            field.setAttribute('aria-controls', list.id);
        }
        syncList(list, windowEl);
        new MutationObserver(() => syncList(list, windowEl))
            .observe(list, { subtree: true, attributes: true, attributeFilter: ['class'] });
    }
    function syncList(list, windowEl) {
        let current = null;
        list.querySelectorAll('[role=option]').forEach(row => {
            idOf(row);
            const on = row.classList.contains('current');
            setAttr(row, 'aria-selected', on ? 'true' : 'false');
            if (on) current = row;
        });
        const field = windowEl.querySelector('input[type=text][role=combobox]');
        if (field) setAttr(field, 'aria-activedescendant', current ? current.id : '');
    }

    // Fields without a name of their own are named by the text that asks for
    // them: the nearest fixed text above or to the left.
    function askingText(win, c) {
        let best = null;
        let bestDistance = Infinity;
        win.controls.forEach(t => {
            if (t.kind !== 'text' || !t.text.trim() || t.y > c.y + c.h / 2) return;
            const distance = Math.abs(c.y - (t.y + t.h)) + Math.max(0, t.x - c.x) / 4;
            if (distance < bestDistance) { best = t; bestDistance = distance; }
        });
        return best ? plain(best.text).trim() : '';
    }

    function nameControls(el, win) {
        win.controls.forEach((c, i) => {
            const ctl = el.controls[i];
            if (!ctl) return;
            const target = focusable(ctl);
            let name = c.accName;
            if (name === undefined) {
                if (c.kind === 'button' || c.kind === 'radio') name = mnemonicName(c.text);
                else if (c.kind === 'edit' && !win.service) name = askingText(win, c);
                else if (c.kind === 'edit') {
                    const prompt = win.controls.find(t => t.kind === 'text' && t.text.trim());
                    name = prompt ? plain(prompt.text).trim() : '';
                }
            }
            if (c.kind === 'button' || c.kind === 'radio' || c.kind === 'edit') {
                setAttr(target, 'aria-label', name);
                setAttr(target, 'aria-description', c.accDescription);
            } else if (c.kind === 'group' && name) {
                setAttr(ctl, 'role', 'group');
                setAttr(ctl, 'aria-label', name);
            } else if (c.kind === 'icon') {
                // An icon is a picture of what its window is about; its
                // window's name says it already.
                setAttr(ctl, 'aria-hidden', 'true');
            }
        });
    }

    // A report or a question is described by its text: the description the
    // snapshot brings, else its fixed texts in reading order.
    function describe(el, win) {
        const about = el.a11yAbout;
        if (win.accDescription !== undefined) {
            if (about.textContent !== win.accDescription) about.textContent = win.accDescription;
            setAttr(el, 'aria-describedby', win.accDescription ? idOf(about) : '');
            return;
        }
        if (!win.describe && !ALERTS.has(win.name)) return;
        const texts = describingTexts(el, win);
        setAttr(el, 'aria-describedby', texts.map(idOf).join(' '));
    }

    // ---- what changed ---------------------------------------------------------
    // The texts that say a result (the snapshot marks them "live") are said
    // when they change in the window on top; a notice when it comes.
    let topSerial = -1;
    let liveTexts = new Map();
    function liveIndexes(win) {
        const out = [];
        (win.controls || []).forEach((c, i) => { if (c.live) out.push(i); });
        return out;
    }

    function update(snapshot, shownEls) {
        const windows = snapshot.windows || [];
        windows.forEach((win, i) => {
            const el = shownEls[i];
            if (!el || !el.a11yAbout) return;
            if (!win.picture) nameControls(el, win);
            describe(el, win);
        });
        let top = -1;
        windows.forEach((win, i) => { if (!win.hidden) top = i; });
        const win = top >= 0 ? windows[top] : null;
        const serialOnTop = win ? win.serial : -1;
        const now = new Map();
        if (win) for (const i of liveIndexes(win)) now.set(i, win.controls[i].text);
        if (serialOnTop !== topSerial) {
            topSerial = serialOnTop;
            quiet();
        } else {
            for (const [i, text] of now) if (liveTexts.get(i) !== text && text) announce(plain(text));
        }
        liveTexts = now;
    }

    return { announce, quiet, dressWindow, update, mnemonicName };
})();
