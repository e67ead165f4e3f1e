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
    // again (the same display after two keys), and filled a moment later,
    // when screen readers have seen it empty. A text not yet said when the
    // next comes has passed (the calculator's display of a moment ago).
    let said = '';
    let sayTimer = null;
    function announce(text) {
        text = (text || '').trim();
        if (!text) return;
        clearTimeout(sayTimer);
        status.textContent = '';
        said = text;
        sayTimer = setTimeout(() => {
            sayTimer = null;
            status.textContent = said;
            document.body.dataset.said = String(Number(document.body.dataset.said || 0) + 1);
        }, 60);
    }
    // What the status line said belongs to the window it was said in.
    function quiet() {
        clearTimeout(sayTimer);
        sayTimer = null;
        said = '';
        status.textContent = '';
    }

    // ---- names -----------------------------------------------------------------
    // A label with an underlined letter is named as one word: the element
    // around the letter would split it for some screen readers ("Datei
    // h ochladen"). A trailing ellipsis is not read.
    function spoken(shownText) {
        return (shownText || '').replace(/\s*…$/, '').trim();
    }

    // The letter "&" marks ("&&" is an "&"), as Alt+letter presses it.
    function mnemonicLetter(text) {
        for (let i = 0; i + 1 < (text || '').length; ++i) {
            if (text[i] !== '&') continue;
            if (text[i + 1] === '&') { ++i; continue; }
            return text[i + 1].toUpperCase();
        }
        return '';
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
        // Each says its key: a command of an open menu its letter alone.
        el.querySelectorAll('u').forEach(u => {
            const owner = u.closest('button, [role=menuitem]');
            if (!owner || owner.dataset.index) return;
            owner.setAttribute('aria-label', spoken(owner.textContent));
            const letter = u.textContent.toUpperCase();
            owner.setAttribute('aria-keyshortcuts', owner.closest('.popup') ? letter : 'Alt+' + letter);
        });
        el.querySelectorAll(':scope > .popup').forEach(box => dressMenu(box, el));
        // The page's own description element, filled by update().
        const about = document.createElement('div');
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

    // A menu that opens takes the focus, its highlighted command holding it,
    // so that each command is read as the arrows reach it; when it closes the
    // focus goes back to where it was (the game then moves it on if a
    // command opened a window).
    function dressMenu(box, windowEl) {
        const title = windowEl.querySelector(`.menubar [data-popup="${box.dataset.popup}"]`);
        if (title) {
            title.setAttribute('aria-haspopup', 'menu');
            title.setAttribute('aria-expanded', 'false');
            title.setAttribute('aria-controls', idOf(box));
            box.setAttribute('aria-labelledby', idOf(title));
        }
        box.querySelectorAll('.item').forEach(row => { row.tabIndex = -1; });
        let before = null;
        new MutationObserver(() => {
            const open = !box.hidden;
            if (title) setAttr(title, 'aria-expanded', open ? 'true' : 'false');
            if (open) {
                if (!before && !box.contains(document.activeElement)) before = document.activeElement;
                const current = box.querySelector('.item.current');
                if (current && document.activeElement !== current) current.focus({ preventScroll: true });
            } else {
                const back = before;
                before = null;
                const at = document.activeElement;
                const lost = !at || at === document.body || box.contains(at);
                if (lost && back && back.isConnected && !back.closest('[inert]'))
                    back.focus({ preventScroll: true });
            }
        }).observe(box, { subtree: true, attributes: true, attributeFilter: ['hidden', 'class'] });
    }

    // Each control's name and description come with the snapshot (the one
    // table of every front end); a radio row is named through its input.
    function nameControls(el, win) {
        win.controls.forEach((c, i) => {
            const ctl = el.controls[i];
            if (!ctl) return;
            if (c.accName !== undefined) {
                const target = focusable(ctl);
                setAttr(target, 'aria-label', c.accName);
                setAttr(target, 'aria-description', c.accDescription);
                const letter = mnemonicLetter(c.text);
                setAttr(target, 'aria-keyshortcuts', letter && 'Alt+' + letter);
            } else if (c.kind === 'icon') {
                // An icon shows what its window is about, which the window's
                // name says.
                setAttr(ctl, 'aria-hidden', 'true');
            }
        });
    }

    // A window is described by what it shows (a report its figures with
    // their labels, a question its text), read after its name.
    function describe(el, win) {
        const about = el.a11yAbout;
        const text = win.accDescription || '';
        if (about.textContent !== text) about.textContent = text;
        setAttr(el, 'aria-describedby', text ? idOf(about) : '');
    }

    // ---- what changed ---------------------------------------------------------
    // The game says what an event changed (a result, a refusal, the
    // calculator's display, the main window's year and money when the player
    // is back in it); each new number once. What the status region said
    // belongs to the window it was said in.
    let topSerial = -1;
    let saidNumber = 0;
    let noticeNumber = 0;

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
        const serialOnTop = top >= 0 ? windows[top].serial : -1;
        if (serialOnTop !== topSerial) {
            topSerial = serialOnTop;
            quiet();
        }
        // A notice first (what the program did), then what the game says,
        // as one text.
        const parts = [];
        const notice = snapshot.notice;
        if (notice && notice.number !== noticeNumber) {
            noticeNumber = notice.number;
            parts.push(notice.text.trim());
        }
        const news = snapshot.said;
        if (news && news.number !== saidNumber) {
            saidNumber = news.number;
            parts.push(news.text.trim());
        }
        const text = parts.filter(Boolean).map((p, i, all) => (i + 1 < all.length ? p.replace(/([^.!?:])$/, '$1.') : p)).join(' ');
        if (text) announce(text);
    }

    return { dressWindow, update };
})();
