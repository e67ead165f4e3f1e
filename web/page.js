// SPDX-License-Identifier: GPL-3.0-or-later
// The page of the browser game. The game itself runs in marvola.wasm and
// decides everything: after every event it sends the whole stack of windows
// (templates and live state, see shell/web/Snapshot.h), and this page draws
// them, sends the player's clicks, keys and typing back, and looks after the
// files (downloads, uploads, the browser's storage).
'use strict';

(function () {
    const SAVES = '/home/web/saves';
    const KEEP = '/home/web';
    const MAX_UPLOAD = 64 * 1024;

    const desk = document.getElementById('desk');
    const noticeBox = document.getElementById('notice');
    // What screen readers hear (aria.js); the game plays without it.
    const aria = window.MarvolaAria || (console.warn('marvola: aria.js is missing'), { dressWindow() {}, update() {} });

    // ---- events to the game ------------------------------------------------
    const queue = [];
    let waiter = null;
    let shownDepth = 0;
    let topSerial = -1;

    // Every event says how many windows the page showed; all but keys also
    // which window they were aimed at, so that the game drops a click or
    // typing meant for a window that has gone, while keys typed ahead go to
    // whatever window is on top by then.
    function send(event) {
        event.w = shownDepth;
        if (event.t !== 'key') event.s = topSerial;
        const text = JSON.stringify(event);
        if (waiter) {
            const wake = waiter;
            waiter = null;
            delete document.body.dataset.idle;
            wake(text);
        } else {
            queue.push(text);
        }
    }
    // The game waits for the player with nothing left to do (tests wait for it).
    function nextEvent() {
        if (queue.length) return queue.shift();
        document.body.dataset.idle = 'true';
        return new Promise(resolve => { waiter = resolve; });
    }

    // ---- the double click ------------------------------------------------------
    // The same rule as ui/DoubleClickGuard.h: the second press of a double
    // click never reaches the window its first click opened ("Ende der Runde"
    // would press the first report's "Weiter" beneath it), nor does a release
    // whose press the window never saw. Every other press goes through at once.
    const DOUBLE_CLICK_MS = 400;
    // A finger's two taps land farther apart than a mouse's two clicks.
    const DOUBLE_CLICK_PX = { mouse: 5, pen: 5, touch: 16 };

    const guard = {
        hadPress: false,
        last: { ms: 0, x: 0, y: 0 },
        changedSinceLastPress: false,
        held: false,
        windowChanged() {
            this.changedSinceLastPress = true;
            this.held = false;
        },
        press(p, distance) {
            const since = p.ms - this.last.ms;
            if (this.hadPress && this.changedSinceLastPress && since >= 0 && since <= DOUBLE_CLICK_MS &&
                Math.abs(p.x - this.last.x) <= distance && Math.abs(p.y - this.last.y) <= distance) {
                this.hadPress = false;
                this.held = false;
                return false;
            }
            this.hadPress = true;
            this.last = p;
            this.changedSinceLastPress = false;
            this.held = true;
            return true;
        },
        release() {
            const seen = this.held;
            this.held = false;
            return seen;
        },
    };

    // The guard sees the pointer first, before any control of the page: a
    // swallowed press neither moves the focus nor opens a menu, and the
    // click, double click and release that follow it are swallowed with it.
    // Clicks without a press (keys, the page's own) are not the guard's.
    let pressDelivered = true;
    let releaseDelivered = true;
    function swallow(e) {
        e.preventDefault();
        e.stopImmediatePropagation();
    }
    const guarded = e => e.isPrimary !== false && e.button === 0;
    window.addEventListener('pointerdown', e => {
        if (!guarded(e)) return;
        const distance = DOUBLE_CLICK_PX[e.pointerType] ?? DOUBLE_CLICK_PX.mouse;
        pressDelivered = guard.press({ ms: e.timeStamp, x: e.clientX, y: e.clientY }, distance);
        if (!pressDelivered) swallow(e);
    }, true);
    window.addEventListener('pointerup', e => {
        if (!guarded(e)) return;
        releaseDelivered = guard.release();
        if (!releaseDelivered) swallow(e);
    }, true);
    // A touch taken over by scrolling ends without a click.
    window.addEventListener('pointercancel', e => { if (guarded(e)) guard.release(); }, true);
    window.addEventListener('mousedown', e => { if (e.button === 0 && !pressDelivered) swallow(e); }, true);
    window.addEventListener('mouseup', e => { if (e.button === 0 && !releaseDelivered) swallow(e); }, true);
    for (const type of ['click', 'dblclick']) {
        window.addEventListener(type, e => { if (e.detail > 0 && !releaseDelivered) swallow(e); }, true);
    }

    // ---- dialog units --------------------------------------------------------
    // A dialog unit is a quarter of the font's average character width across
    // and an eighth of its height down, as the desktop game measures it.
    let unitX = 1.6;
    let unitY = 1.9;
    function measureUnits() {
        const probe = document.createElement('span');
        probe.style.cssText = 'position:absolute;visibility:hidden;white-space:pre;font:var(--font)';
        probe.textContent = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz';
        document.body.appendChild(probe);
        const rect = probe.getBoundingClientRect();
        const average = (rect.width / 26 + 1) / 2;
        unitX = average / 4;
        unitY = rect.height / 8;
        probe.remove();
    }

    // "&Neu" shows an underlined N; "&&" is one "&".
    function mnemonicHtml(text) {
        let html = '';
        for (let i = 0; i < text.length; ++i) {
            const c = text[i];
            if (c === '&' && i + 1 < text.length) {
                ++i;
                html += text[i] === '&' ? '&amp;' : '<u>' + escapeHtml(text[i]) + '</u>';
            } else {
                html += escapeHtml(c);
            }
        }
        return html;
    }
    function mnemonicOf(text) {
        for (let i = 0; i + 1 < text.length; ++i) {
            if (text[i] === '&') {
                if (text[i + 1] === '&') { ++i; continue; }
                return text[i + 1].toLowerCase();
            }
        }
        return '';
    }
    function plain(text) {
        return text.replace(/&(&?)/g, '$1');
    }
    function escapeHtml(s) {
        return s.replace(/[&<>"]/g, c => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' }[c]));
    }
    function baseName(path) {
        return path.slice(path.lastIndexOf('/') + 1);
    }

    // ---- pictures --------------------------------------------------------------
    const pictures = new Map();

    // ---- drawing the windows ------------------------------------------------------
    let shown = [];       // the window elements, bottom to top
    let lastSnapshot = null;
    let menu = null;      // the open popup: {windowEl, popupIndex, item}
    let programmaticFocus = false;
    let unsaved = false;
    let noticeNumber = 0;
    let noticeTimer = null;

    function controlElement(c, index, windowEl) {
        let el;
        switch (c.kind) {
        case 'button':
            el = document.createElement('button');
            el.type = 'button';
            el.addEventListener('click', e => { e.preventDefault(); send({ t: 'click', i: index }); });
            break;
        case 'radio': {
            el = document.createElement('label');
            el.className = 'radio';
            const input = document.createElement('input');
            input.type = 'radio';
            input.name = 'group' + c.group + '-' + windowEl.dataset.serial;
            const span = document.createElement('span');
            el.append(input, span);
            el.addEventListener('click', e => {
                e.preventDefault();
                send({ t: 'click', i: index });
            });
            break;
        }
        case 'edit':
            el = document.createElement('input');
            el.type = 'text';
            el.autocomplete = 'off';
            el.spellcheck = false;
            el.maxLength = c.capacity;
            el.addEventListener('input', () => send({ t: 'type', i: index, text: el.value }));
            el.addEventListener('focus', () => {
                if (!programmaticFocus) send({ t: 'focus', i: index });
            });
            break;
        case 'icon':
            el = document.createElement('img');
            el.className = 'icon';
            el.alt = '';
            el.draggable = false;
            break;
        case 'group':
            el = document.createElement('div');
            el.className = 'group';
            el.appendChild(document.createElement('span')).className = 'legend';
            break;
        case 'frame':
            el = document.createElement('div');
            el.className = 'frame';
            break;
        case 'chart':
            el = document.createElement('canvas');
            el.className = 'frame chart';
            el.setAttribute('role', 'img');
            break;
        default:
            el = document.createElement('div');
            el.className = 'text';
        }
        el.dataset.id = String(c.id);
        el.dataset.index = String(index);
        if (c.kind === 'text') {
            if (c.multiLine) el.classList.add('multi');
            if (c.right) el.classList.add('right');
            if (c.center) el.classList.add('center');
        }
        if (c.kind === 'button' && c.default) el.classList.add('default');
        return el;
    }

    // At the control's dialog-unit place; scale enlarges a window for the finger.
    function placeControl(el, c, scale = 1) {
        el.style.left = Math.round(c.x * unitX * scale) + 'px';
        el.style.top = Math.round(c.y * unitY * scale) + 'px';
        el.style.width = Math.round(c.w * unitX * scale) + 'px';
        el.style.height = Math.round(c.h * unitY * scale) + 'px';
    }

    function updateControl(el, c) {
        const enabled = c.enabled !== false;
        switch (c.kind) {
        case 'button':
            if (el.dataset.text !== c.text) {
                el.innerHTML = mnemonicHtml(c.text);
                el.dataset.text = c.text;
                el.setAttribute('aria-label', plain(c.text));
                // A button without a label is left out, as in every front end.
                el.style.visibility = c.text ? '' : 'hidden';
            }
            el.disabled = !enabled;
            break;
        case 'radio': {
            const input = el.firstChild;
            input.checked = !!c.checked;
            input.disabled = !enabled;
            el.classList.toggle('disabled', !enabled);
            if (el.dataset.text !== c.text) {
                el.lastChild.innerHTML = mnemonicHtml(c.text);
                el.dataset.text = c.text;
            }
            break;
        }
        case 'edit':
            if (el.value !== c.text) el.value = c.text;
            el.disabled = !enabled;
            break;
        case 'group':
            el.firstChild.textContent = plain(c.text);
            break;
        case 'chart':
            drawChart(el, c);
            break;
        case 'icon':
            // A dialog may change its icon, or show none.
            if (el.dataset.text !== c.text) {
                el.dataset.text = c.text;
                if (c.text) el.src = 'icons/' + encodeURIComponent(c.text) + '.svg';
                else el.removeAttribute('src');
                el.hidden = !c.text;
            }
            break;
        case 'frame':
            break;
        default:
            if (el.dataset.text !== c.text) {
                el.textContent = plain(c.text);
                el.dataset.text = c.text;
            }
            el.classList.toggle('disabled', !enabled);
        }
    }

    function drawChart(canvas, c) {
        // At its dialog-unit size, or in the reading order as wide as it is.
        const box = canvas.closest('.window.compact') ? canvas.getBoundingClientRect() : null;
        const w = Math.max(1, Math.round(box ? box.width : c.w * unitX));
        const h = Math.max(1, Math.round(box ? box.height : c.h * unitY));
        const ratio = window.devicePixelRatio || 1;
        canvas.width = Math.round(w * ratio);
        canvas.height = Math.round(h * ratio);
        const g = canvas.getContext('2d');
        g.setTransform(ratio, 0, 0, ratio, 0, 0);
        g.clearRect(0, 0, w, h);
        g.fillStyle = '#fff';
        g.fillRect(0, 0, w, h);
        g.font = '11px ' + getComputedStyle(document.body).fontFamily;
        g.fillStyle = '#000';
        const points = c.points || [];
        const label = plain(c.text);
        if (points.length === 0) {
            canvas.setAttribute('aria-label', say('{}: noch keine Jahre').replace('{}', label));
            g.fillText(say('Noch kein Jahr beendet.'), 8, h / 2);
            return;
        }
        const values = points.map(p => p.value);
        let lo = Math.min(0, ...values);
        let hi = Math.max(...values);
        if (hi === lo) hi = lo + 1;
        const left = 8, right = w - 8, top = 18, bottom = h - 16;
        const x = i => points.length === 1 ? (left + right) / 2 : left + (right - left) * i / (points.length - 1);
        const y = v => bottom - (bottom - top) * (v - lo) / (hi - lo);
        g.strokeStyle = '#808080';
        g.beginPath();
        g.moveTo(left, y(0));
        g.lineTo(right, y(0));
        g.stroke();
        g.strokeStyle = '#000080';
        g.lineWidth = 2;
        g.beginPath();
        points.forEach((p, i) => (i === 0 ? g.moveTo(x(i), y(p.value)) : g.lineTo(x(i), y(p.value))));
        g.stroke();
        g.fillStyle = '#000080';
        points.forEach((p, i) => g.fillRect(x(i) - 2, y(p.value) - 2, 4, 4));
        g.fillStyle = '#000';
        g.fillText(label + ': ' + hi.toLocaleString(pageLocale()), left, 12);
        g.fillText(points[0].label, left, h - 4);
        const last = points[points.length - 1].label;
        g.fillText(last, right - g.measureText(last).width, h - 4);
        canvas.setAttribute('aria-label', label + ': ' +
            points.map(p => p.label + ' ' + p.value.toLocaleString(pageLocale())).join(', '));
    }

    let serial = 0;
    function buildWindow(win) {
        const el = document.createElement('div');
        el.className = 'window';
        el.dataset.template = win.name;
        el.dataset.serial = String(++serial);
        el.setAttribute('role', 'dialog');
        el.setAttribute('aria-label', win.picture ? win.picture.caption : win.caption);
        const titled = win.picture ? win.picture.titleBar : win.titleBar;
        if (titled) {
            const bar = document.createElement('div');
            bar.className = 'caption';
            const text = document.createElement('span');
            text.textContent = win.picture ? win.picture.caption : win.caption;
            const close = document.createElement('button');
            close.type = 'button';
            close.className = 'close';
            close.dataset.role = 'close';
            close.tabIndex = -1;
            close.textContent = '×';
            close.setAttribute('aria-label', say('Schließen'));
            close.addEventListener('click', e => { e.preventDefault(); send({ t: 'close' }); });
            bar.append(text, close);
            el.appendChild(bar);
        }
        if (win.menu) el.appendChild(buildMenuBar(win, el));
        const client = document.createElement('div');
        client.className = 'client';
        el.appendChild(client);
        if (win.menu) win.menu.forEach((popup, p) => el.appendChild(buildPopup(popup, p)));
        el.controls = [];
        if (win.picture) {
            const canvas = document.createElement('canvas');
            canvas.className = 'picture';
            canvas.width = win.picture.width;
            canvas.height = win.picture.height;
            canvas.dataset.id = '0';
            canvas.dataset.index = '0';
            canvas.setAttribute('role', 'img');
            canvas.setAttribute('aria-label', win.picture.caption.trim() || say('Bild'));
            const g = canvas.getContext('2d');
            g.fillStyle = '#fff';
            g.fillRect(0, 0, canvas.width, canvas.height);
            const image = pictures.get(win.picture.key);
            if (image) g.putImageData(image, 0, 0);
            canvas.addEventListener('click', () => send({ t: 'click', i: 0 }));
            client.appendChild(canvas);
            el.controls.push(canvas);
            if (image) document.body.dataset.pictureDrawn = win.picture.key;
        } else if (win.service) {
            el.classList.add('service');
            buildService(win, el, client);
        } else {
            client.style.width = Math.round(win.width * unitX) + 'px';
            client.style.height = Math.round(win.height * unitY) + 'px';
            win.controls.forEach((c, i) => {
                const ctl = controlElement(c, i, el);
                placeControl(ctl, c);
                client.appendChild(ctl);
                el.controls.push(ctl);
            });
            if (win.name === 'CHRONIK') {
                const bar = document.createElement('div');
                bar.className = 'extrabar';
                const download = document.createElement('button');
                download.type = 'button';
                download.dataset.role = 'chronicle';
                download.dataset.stop = '';
                download.textContent = say('Chronik herunterladen');
                download.addEventListener('click', () => send({ t: 'chronicle' }));
                bar.appendChild(download);
                el.appendChild(bar);
            }
        }
        aria.dressWindow(el, win);
        return el;
    }

    // A window of the services, laid out as a standard dialog: the message or
    // prompt, the field, for loading the stored games and an upload, the buttons.
    function buildService(win, el, client) {
        const buttons = document.createElement('div');
        buttons.className = 'buttons';
        let editIndex = -1;
        let okIndex = -1;
        win.controls.forEach((c, i) => {
            let ctl;
            if (c.kind === 'button') {
                ctl = controlElement(c, i, el);
                buttons.appendChild(ctl);
                if (c.id === 1) okIndex = i;
            } else if (c.kind === 'edit') {
                ctl = controlElement(c, i, el);
                ctl.classList.add('field');
                editIndex = i;
                client.appendChild(ctl);
            } else {
                ctl = controlElement(c, i, el);
                ctl.classList.add('message');
                ctl.classList.add('multi');
                client.appendChild(ctl);
            }
            el.controls.push(ctl);
        });
        if (win.name === 'OPENFILE') client.appendChild(buildOpenExtras(win, editIndex, okIndex));
        client.appendChild(buttons);
    }

    function buildOpenExtras(win, editIndex, okIndex) {
        const box = document.createElement('div');
        box.className = 'extra';
        const files = win.files || [];
        const heading = document.createElement('div');
        const headingText = n => say(n ? 'Gespeicherte Spiele in diesem Browser:' : 'In diesem Browser ist noch kein Spiel gespeichert.');
        heading.textContent = headingText(files.length);
        box.appendChild(heading);
        const list = document.createElement('div');
        list.className = 'files';
        list.setAttribute('role', 'listbox');
        list.setAttribute('aria-label', say('Gespeicherte Spiele'));
        const remove = document.createElement('button');
        remove.type = 'button';
        remove.textContent = say('Löschen');
        remove.dataset.role = 'delete';
        remove.dataset.stop = '';
        remove.disabled = true;
        const select = row => {
            list.querySelectorAll('[data-path]').forEach(r => {
                r.classList.toggle('current', r === row);
                r.setAttribute('aria-selected', String(r === row));
                r.tabIndex = r === row ? 0 : -1;
            });
            remove.disabled = !row;
        };
        files.forEach((path, i) => {
            const row = document.createElement('div');
            row.setAttribute('role', 'option');
            row.setAttribute('aria-selected', 'false');
            row.tabIndex = i === 0 ? 0 : -1;
            row.dataset.stop = '';
            const auto = path.indexOf('/autosave/') >= 0;
            const name = document.createElement('span');
            name.className = 'name';
            name.textContent = baseName(path) + (auto ? say('  (automatisch)') : '');
            const details = document.createElement('span');
            details.className = 'details';
            details.textContent = gameDetails(path, (win.fileDetails || [])[i]);
            row.append(name, details);
            row.dataset.path = path;
            row.addEventListener('click', () => {
                select(row);
                send({ t: 'type', i: editIndex, text: path });
            });
            row.addEventListener('dblclick', () => {
                send({ t: 'type', i: editIndex, text: path });
                send({ t: 'click', i: okIndex });
            });
            list.appendChild(row);
        });
        if (files.length) box.appendChild(list);
        const refusal = document.createElement('div');
        refusal.className = 'refusal';
        refusal.setAttribute('role', 'alert');
        refusal.hidden = true;
        const question = buildDeleteQuestion(list, remove, () => {
            const row = list.querySelector('.current');
            if (!row) return;
            deleteStoredGame(row.dataset.path);
            row.remove();
            select(null);
            const left = list.querySelectorAll('[data-path]');
            if (left.length) left[0].tabIndex = 0;
            if (!left.length) list.remove();
            heading.textContent = headingText(left.length);
            send({ t: 'type', i: editIndex, text: '' });
        });
        const picker = document.createElement('input');
        picker.type = 'file';
        picker.multiple = true;
        picker.accept = '.sav,.chronik';
        picker.hidden = true;
        picker.dataset.role = 'upload';
        picker.addEventListener('change', () => {
            upload(picker.files, editIndex, okIndex, refusal);
            picker.value = '';
        });
        const button = document.createElement('button');
        button.type = 'button';
        button.innerHTML = mnemonicHtml(say('Datei &hochladen …'));
        button.dataset.role = 'upload-button';
        button.dataset.stop = '';
        button.addEventListener('click', () => picker.click());
        const row = document.createElement('div');
        row.className = 'filebuttons';
        row.append(remove, button);
        box.append(question, refusal, picker, row);
        return box;
    }

    // Who plays a stored game and in which year, as the game's loader read it
    // (the snapshot's fileDetails), and when it was stored.
    function gameDetails(path, game) {
        const parts = game ? [game] : [];
        try {
            parts.push(new Date(Module.FS.stat(path).mtime).toLocaleString(pageLocale(), { dateStyle: 'medium', timeStyle: 'short' }));
        } catch (err) {
            // a file gone since the list was made has no date
        }
        return parts.join(' · ');
    }

    // "Löschen" asks first; the stored game goes with its chronicle (and the
    // chronicles set aside beside it).
    function buildDeleteQuestion(list, remove, confirmed) {
        const box = document.createElement('div');
        box.className = 'question';
        box.hidden = true;
        const text = document.createElement('div');
        text.className = 'message';
        const yes = document.createElement('button');
        yes.type = 'button';
        yes.textContent = say('Löschen');
        yes.dataset.role = 'delete-yes';
        yes.dataset.stop = '';
        const no = document.createElement('button');
        no.type = 'button';
        no.textContent = say('Behalten');
        no.dataset.role = 'delete-no';
        no.dataset.stop = '';
        const buttons = document.createElement('div');
        buttons.className = 'filebuttons';
        buttons.append(yes, no);
        box.append(text, buttons);
        const close = () => {
            box.hidden = true;
            remove.hidden = false;
            (list.querySelector('.current') || remove).focus();
        };
        remove.addEventListener('click', () => {
            const row = list.querySelector('.current');
            if (!row) return;
            text.textContent = say('Soll der Spielstand „{}“ mit seiner Chronik gelöscht werden?').replace('{}', baseName(row.dataset.path));
            box.hidden = false;
            remove.hidden = true;
            no.focus();
        });
        yes.addEventListener('click', () => {
            box.hidden = true;
            remove.hidden = false;
            confirmed();
            remove.focus();
        });
        no.addEventListener('click', close);
        return box;
    }

    function deleteStoredGame(path) {
        const FS = Module.FS;
        const stem = path.replace(/\.sav$/i, '');
        const folder = path.slice(0, path.lastIndexOf('/'));
        const chronicle = baseName(stem) + '.chronik';
        const doomed = [path];
        try {
            for (const name of FS.readdir(folder))
                if (name === chronicle || (name.startsWith(chronicle + '.alt') && /^\d*$/.test(name.slice(chronicle.length + 4))))
                    doomed.push(folder + '/' + name);
        } catch (err) {
            // the folder went
        }
        for (const f of doomed) {
            try { FS.unlink(f); } catch (err) { console.warn('marvola: could not delete', f, err); }
        }
        syncNow();
    }

    // The picked saved game goes into the folder of saves, with the chronicle
    // picked with it (the one of the same name, or the only one); a stored game
    // of that name that holds something else keeps its place, and the upload
    // takes the next free name ("rom (2).sav"). The game then loads it; one it
    // refuses leaves nothing behind. A file that cannot be a saved game is
    // refused here, with the reason.
    let pendingUpload = null;
    async function upload(fileList, editIndex, okIndex, refusal) {
        const picked = Array.from(fileList);
        if (!picked.length) return;
        const refuse = text => {
            refusal.textContent = text;
            refusal.hidden = false;
        };
        refusal.hidden = true;
        const stem = f => baseName(f.name.replace(/\\/g, '/')).replace(/\.[^.]*$/, '');
        const game = picked.find(f => /\.sav$/i.test(f.name));
        if (!game) {
            refuse(say('Nur Spielstände (.sav) können geladen werden.'));
            return;
        }
        if (game.size > MAX_UPLOAD) {
            refuse(say('Die Datei ist zu groß.'));
            return;
        }
        const chronicles = picked.filter(f => /\.chronik$/i.test(f.name) && f.size <= MAX_UPLOAD);
        const chronicle = chronicles.find(f => stem(f) === stem(game)) || (chronicles.length === 1 ? chronicles[0] : null);
        const bytes = new Uint8Array(await game.arrayBuffer());
        const base = stem(game).replace(/^\.+/, '') || 'Spielstand';
        let name = base;
        for (let n = 2; storedDiffers(SAVES + '/' + name + '.sav', bytes); ++n) name = base + ' (' + n + ')';
        const gamePath = SAVES + '/' + name + '.sav';
        const chroniclePath = SAVES + '/' + name + '.chronik';
        const made = [];
        if (!Module.FS.analyzePath(gamePath).exists) made.push(gamePath);
        Module.FS.writeFile(gamePath, bytes);
        if (chronicle) {
            if (!Module.FS.analyzePath(chroniclePath).exists) made.push(chroniclePath);
            Module.FS.writeFile(chroniclePath, new Uint8Array(await chronicle.arrayBuffer()));
        }
        pendingUpload = { serial: topSerial, made };
        send({ t: 'type', i: editIndex, text: gamePath });
        send({ t: 'click', i: okIndex });
    }
    // Once the game has answered the upload: a load it refused takes the
    // files the upload made with it.
    function settleUpload(windows) {
        if (!pendingUpload) return;
        const top = windows[windows.length - 1];
        if (top && top.serial === pendingUpload.serial) return;
        if (top && top.name === 'ERRORBOX') {
            for (const f of pendingUpload.made) {
                try { Module.FS.unlink(f); } catch (err) { /* already gone */ }
            }
            syncNow();
        }
        pendingUpload = null;
    }
    function storedDiffers(path, bytes) {
        if (!Module.FS.analyzePath(path).exists) return false;
        const stored = Module.FS.readFile(path);
        return stored.length !== bytes.length || stored.some((b, i) => b !== bytes[i]);
    }

    function buildMenuBar(win, windowEl) {
        const bar = document.createElement('div');
        bar.className = 'menubar';
        bar.setAttribute('role', 'menubar');
        win.menu.forEach((popup, p) => {
            const title = document.createElement('div');
            title.className = 'title' + (popup.right ? ' right' : '');
            title.setAttribute('role', 'menuitem');
            title.innerHTML = mnemonicHtml(popup.text);
            title.dataset.popup = String(p);
            title.addEventListener('mousedown', e => {
                e.preventDefault();
                if (menu && menu.popupIndex === p) closeMenu();
                else openMenu(windowEl, p, -1);
            });
            bar.appendChild(title);
        });
        // Where the menus' titles do not fit side by side, one button shows
        // them below each other (fitMenuBar).
        const button = document.createElement('button');
        button.type = 'button';
        button.className = 'menu-button';
        button.dataset.role = 'menu-button';
        button.tabIndex = -1;
        button.textContent = say('☰ Menü');
        button.setAttribute('aria-expanded', 'false');
        button.addEventListener('click', () => {
            closeMenu();
            const open = !bar.classList.contains('expanded');
            bar.classList.toggle('expanded', open);
            button.setAttribute('aria-expanded', String(open));
        });
        bar.prepend(button);
        return bar;
    }
    function fitMenuBar(windowEl) {
        const bar = windowEl.querySelector(':scope > .menubar');
        if (!bar) return;
        bar.classList.remove('collapsed', 'expanded');
        if (bar.scrollWidth > bar.clientWidth + 1) bar.classList.add('collapsed');
    }

    // Every popup is made with its window and stays in the page, hidden, so
    // that its commands can be found (data-id) whether it is open or not.
    function buildPopup(popup, p) {
        const box = document.createElement('div');
        box.className = 'popup';
        box.setAttribute('role', 'menu');
        box.dataset.popup = String(p);
        box.hidden = true;
        popup.items.forEach((it, i) => {
            if (it.id === 0) {
                box.appendChild(document.createElement('hr'));
                return;
            }
            const row = document.createElement('div');
            row.className = 'item';
            row.setAttribute('role', 'menuitem');
            row.dataset.id = String(it.id);
            row.dataset.item = String(i);
            row.innerHTML = mnemonicHtml(it.text);
            row.addEventListener('mouseenter', () => setMenuItem(i));
            row.addEventListener('click', e => {
                e.stopPropagation();
                closeMenu();
                send({ t: 'menu', id: it.id });
            });
            box.appendChild(row);
        });
        return box;
    }

    function openMenu(windowEl, p, item) {
        closeMenu();
        const popup = lastSnapshot.windows[shown.indexOf(windowEl)].menu[p];
        const title = windowEl.querySelector('.menubar [data-popup="' + p + '"]');
        const box = windowEl.querySelector('.popup[data-popup="' + p + '"]');
        title.classList.add('open');
        const at = title.getBoundingClientRect();
        const origin = windowEl.getBoundingClientRect();
        box.hidden = false;
        box.style.left = (at.left - origin.left) + 'px';
        box.style.top = (at.bottom - origin.top) + 'px';
        if (popup.right) {
            const width = box.getBoundingClientRect().width;
            box.style.left = Math.max(0, at.right - origin.left - width) + 'px';
        }
        menu = { windowEl, popupIndex: p, popup, box, item: -1 };
        setMenuItem(item >= 0 ? item : firstItem(popup, -1, 1));
    }
    function firstItem(popup, from, step) {
        const n = popup.items.length;
        for (let k = 1; k <= n; ++k) {
            const i = ((from + step * k) % n + n) % n;
            if (popup.items[i].id !== 0) return i;
        }
        return -1;
    }
    function setMenuItem(i) {
        if (!menu) return;
        menu.item = i;
        menu.box.querySelectorAll('.item').forEach(r => r.classList.toggle('current', Number(r.dataset.item) === i));
    }
    function closeMenu() {
        if (!menu) return;
        menu.box.hidden = true;
        menu.windowEl.querySelectorAll('.menubar .open').forEach(t => t.classList.remove('open'));
        menu = null;
    }
    function menuKey(e) {
        const popups = lastSnapshot.windows[shown.indexOf(menu.windowEl)].menu;
        switch (e.key) {
        case 'Escape':
            closeMenu();
            break;
        case 'ArrowDown':
            setMenuItem(firstItem(menu.popup, menu.item, 1));
            break;
        case 'ArrowUp':
            setMenuItem(firstItem(menu.popup, menu.item, -1));
            break;
        case 'ArrowLeft':
        case 'ArrowRight': {
            const n = popups.length;
            openMenu(menu.windowEl, (menu.popupIndex + (e.key === 'ArrowRight' ? 1 : n - 1)) % n, -1);
            break;
        }
        case 'Enter':
        case ' ': {
            const item = menu.popup.items[menu.item];
            closeMenu();
            if (item) send({ t: 'menu', id: item.id });
            break;
        }
        default: {
            const letter = e.key.length === 1 ? e.key.toLowerCase() : '';
            const i = menu.popup.items.findIndex(it => it.id !== 0 && mnemonicOf(it.text) === letter);
            if (i >= 0) {
                const item = menu.popup.items[i];
                closeMenu();
                send({ t: 'menu', id: item.id });
            } else if (e.key === 'F10' || e.key === 'Alt') {
                closeMenu();
            }
        }
        }
        e.preventDefault();
    }

    // Centred on its parent, but never pushed past the viewport's edges: a
    // window as large as the viewport or larger stands at its top left corner
    // and scrolls inside itself.
    function centre(el, parent) {
        const w = el.offsetWidth;
        const h = el.offsetHeight;
        const area = parent ? parent.getBoundingClientRect() : null;
        const deskRect = desk.getBoundingClientRect();
        const viewWidth = document.documentElement.clientWidth;
        const viewHeight = window.innerHeight;
        let cx = viewWidth / 2;
        let cy = viewHeight / 2;
        if (area && area.width > 0) {
            cx = area.left + area.width / 2;
            cy = area.top + area.height / 2;
        }
        const inside = (at, size, room) => Math.max(0, Math.min(at, room - size));
        const left = inside(Math.round(cx - w / 2), w, viewWidth) - deskRect.left;
        const top = inside(Math.round(cy - h / 2), h, viewHeight) - deskRect.top;
        el.style.left = Math.round(left) + 'px';
        el.style.top = Math.round(top) + 'px';
    }

    // The dialog-unit layout where it fits at a readable size, else the
    // reading order (compact.js); the same elements either way.
    function layoutWindow(el, win) {
        const compact = window.MarvolaCompact;
        if (!compact || !win || win.picture || win.service) return;
        const { compact: reading, scale } = compact.choose(win, unitX, unitY);
        compact.arrange(el, win, reading, reading ? 'reading ' + window.innerWidth : 'units ' + scale, (ctl, c) => placeControl(ctl, c, scale), client => {
            client.style.width = Math.round(win.width * unitX * scale) + 'px';
            client.style.height = Math.round(win.height * unitY * scale) + 'px';
        });
        win.controls.forEach((c, i) => { if (c.kind === 'chart') drawChart(el.controls[i], c); });
    }

    // The game's language: the one the player chose here before (kept in
    // localStorage), else the browser's first of German and English. The
    // module speaks it; the page's own texts come with every snapshot.
    const LANGUAGE_KEY = 'marvola-language';
    const keptLanguage = (() => {
        try { return localStorage.getItem(LANGUAGE_KEY); } catch (err) { return null; }
    })();
    const startLanguage = ['de', 'en'].includes(keptLanguage) ? keptLanguage :
        ((navigator.languages || [navigator.language || 'de']).map(l => String(l).slice(0, 2))
            .find(l => l === 'de' || l === 'en') || 'de');
    let pageTexts = {};
    const say = text => pageTexts[text] || text;
    // Dates and figures the page writes itself follow the game's language.
    const pageLocale = () => (document.documentElement.lang === 'en' ? 'en-GB' : 'de-DE');
    document.documentElement.lang = startLanguage;

    function followLanguage(snapshot) {
        if (!snapshot.lang) return;
        pageTexts = snapshot.texts || {};
        document.documentElement.lang = snapshot.lang;
        // Only a choice made with "Sprache…" is kept; the browser's stays the browser's.
        if (snapshot.lang !== startLanguage || keptLanguage) {
            try { localStorage.setItem(LANGUAGE_KEY, snapshot.lang); } catch (err) { /* private mode */ }
        }
    }

    function render(snapshot) {
        document.getElementById('loading')?.remove();
        lastSnapshot = snapshot;
        followLanguage(snapshot);
        unsaved = !!snapshot.unsaved;
        if (snapshot.ended) {
            closeMenu();
            shown.forEach(el => el.remove());
            shown = [];
            shownDepth = 0;
            document.body.dataset.window = '';
            const box = document.createElement('div');
            box.className = 'ended';
            box.innerHTML = '<p></p>';
            box.firstChild.textContent = say('Das Spiel ist beendet.');
            const again = document.createElement('button');
            again.type = 'button';
            again.textContent = say('Neu beginnen');
            again.addEventListener('click', () => location.reload());
            box.appendChild(again);
            desk.appendChild(box);
            again.focus();
            return;
        }
        const windows = snapshot.windows;
        settleUpload(windows);
        // Windows that went, or gave way to another, are drawn anew.
        let keep = 0;
        while (keep < shown.length && keep < windows.length && shown[keep].windowSerial === windows[keep].serial)
            ++keep;
        if (menu && shown.indexOf(menu.windowEl) >= keep) closeMenu();
        shown.slice(keep).forEach(el => { resized?.unobserve(el); el.remove(); });
        shown = shown.slice(0, keep);
        for (let i = keep; i < windows.length; ++i) {
            const el = buildWindow(windows[i]);
            el.windowSerial = windows[i].serial;
            el.style.zIndex = String(i + 1);
            desk.appendChild(el);
            shown.push(el);
            el.placed = false;
            resized?.observe(el);
        }
        let top = -1;
        windows.forEach((win, i) => {
            const el = shown[i];
            el.hidden = !!win.hidden;
            if (!win.hidden) top = i;
            if (!win.picture) win.controls.forEach((c, k) => updateControl(el.controls[k], c));
        });
        placeWindows();
        shownDepth = windows.length;
        const serialOnTop = windows.length ? windows[windows.length - 1].serial : -1;
        if (serialOnTop !== topSerial) guard.windowChanged();
        topSerial = serialOnTop;
        shown.forEach((el, i) => {
            const onTop = i === top;
            el.inert = !onTop;
            el.classList.toggle('below', !onTop);
            if (onTop) el.setAttribute('aria-modal', 'true'); else el.removeAttribute('aria-modal');
        });
        aria.update(snapshot, shown);
        document.body.dataset.window = top >= 0 ? windows[top].name : '';
        document.body.dataset.serial = String(serialOnTop);
        if (top >= 0) focusControl(shown[top], windows[top]);
        if (top >= 0) tabbedOut(shown[top], windows[top]);
        showNotice(snapshot.notice);
    }

    // Each window opens centred on the one below it (the first on the page),
    // and stays where it is until the page changes its size.
    function placeWindows() {
        shown.forEach((el, i) => {
            if (el.placed || el.hidden) return;
            layoutWindow(el, lastSnapshot && lastSnapshot.windows[i]);
            fitMenuBar(el);
            let parent = null;
            for (let k = i - 1; k >= 0; --k) if (!shown[k].hidden) { parent = shown[k]; break; }
            centre(el, parent);
            el.placed = true;
        });
    }
    // A window that grows or shrinks (the page's own parts of it) is placed
    // again, so that it stays inside the viewport.
    const resized = typeof ResizeObserver === 'function' ? new ResizeObserver(entries => {
        let again = false;
        for (const e of entries) {
            const el = e.target;
            const size = el.offsetWidth + 'x' + el.offsetHeight;
            if (el.placed && el.lastSize && el.lastSize !== size) { el.placed = false; again = true; }
            el.lastSize = size;
        }
        if (again) placeWindows();
    }) : null;

    // The layout follows the viewport, its rotation and the pointer live.
    window.addEventListener('resize', () => {
        shown.forEach(el => { el.placed = false; });
        placeWindows();
    });
    window.MarvolaCompact?.onChange(() => {
        measureUnits();
        shown.forEach(el => { el.placed = false; el.layout = undefined; });
        placeWindows();
    });

    function focusControl(el, win) {
        // The page's own controls of the window (see pageStops) keep the
        // focus until the game moves its own.
        const active = document.activeElement;
        if (active && el.contains(active) && active.closest('[data-stop]') && el.lastFocus === win.focus) return;
        const target = win.picture ? el.controls[0] : el.controls[win.focus];
        if (win.picture) {
            el.tabIndex = -1;
            if (!el.contains(document.activeElement)) el.focus();
            return;
        }
        if (!target) return;
        let focusable = target;
        if (target.classList.contains('radio')) focusable = target.firstChild;
        const moved = el.lastFocus !== win.focus;
        el.lastFocus = win.focus;
        if (document.activeElement !== focusable) {
            programmaticFocus = true;
            focusable.focus({ preventScroll: true });
            programmaticFocus = false;
            if (focusable.tagName === 'INPUT' && focusable.type === 'text') focusable.select();
        } else if (moved && focusable.tagName === 'INPUT' && focusable.type === 'text') {
            focusable.select();
        }
    }

    function showNotice(notice) {
        if (!notice || notice.number === noticeNumber) return;
        noticeNumber = notice.number;
        noticeBox.textContent = notice.text;
        noticeBox.hidden = false;
        clearTimeout(noticeTimer);
        noticeTimer = setTimeout(() => { noticeBox.hidden = true; }, 8000);
    }

    // ---- keys ------------------------------------------------------------------
    function topWindow() {
        if (!lastSnapshot) return null;
        for (let i = shown.length - 1; i >= 0; --i)
            if (!shown[i].hidden) return { el: shown[i], win: lastSnapshot.windows[i] };
        return null;
    }

    document.addEventListener('keydown', e => {
        const top = topWindow();
        if (!top) return;
        if (menu) { menuKey(e); return; }
        const key = e.key;
        const inField = e.target && e.target.tagName === 'INPUT' && e.target.type === 'text';
        if (top.win.picture) {
            if (key === 'Enter' || key === ' ' || key === 'Escape') {
                e.preventDefault();
                send({ t: 'key', key });
            }
            return;
        }
        if (top.win.name === 'OPENFILE' && openFileKey(e, top.el)) {
            e.preventDefault();
            return;
        }
        if (top.win.menu && (key === 'F10' || (e.altKey && key.length === 1))) {
            const letter = key.toLowerCase();
            const p = key === 'F10' ? 0 : top.win.menu.findIndex(popup => mnemonicOf(popup.text) === letter);
            if (p >= 0) {
                e.preventDefault();
                openMenu(top.el, p, -1);
                return;
            }
        }
        if (e.altKey && key.length === 1) {
            e.preventDefault();
            send({ t: 'key', key, alt: true });
            return;
        }
        if (e.ctrlKey || e.metaKey) return;
        if (key === 'Tab' && pageTab(e, top)) return;
        // Enter and Space press the page's own buttons as any page's.
        if ((key === 'Enter' || key === ' ') && e.target.closest && e.target.closest('button[data-stop]')) return;
        if (key === 'Tab' || key === 'Enter' || key === 'Escape') {
            e.preventDefault();
            send({ t: 'key', key, shift: e.shiftKey });
            return;
        }
        if (key === ' ' && !inField) {
            e.preventDefault();
            send({ t: 'key', key });
            return;
        }
        if (key.startsWith('Arrow') && !(inField && (key === 'ArrowLeft' || key === 'ArrowRight'))) {
            e.preventDefault();
            send({ t: 'key', key });
        }
    }, true);

    // The page's own controls of a window ("Chronik herunterladen", the stored
    // games, "Löschen", "Datei hochladen") come in the Tab order after the
    // game's last stop and before its first: a Tab the game wraps round goes
    // to them, a Tab past them back to the game's control.
    let tabFrom = null;
    function pageStops(windowEl) {
        return Array.from(windowEl.querySelectorAll('[data-stop]')).filter(el =>
            !el.disabled && el.offsetParent !== null && (!el.closest('.files') || el.tabIndex === 0));
    }
    function pageTab(e, top) {
        const stops = pageStops(top.el);
        tabFrom = null;
        if (!stops.length) return false;
        const at = stops.indexOf(document.activeElement);
        if (at < 0) {
            tabFrom = { serial: top.win.serial, focus: top.win.focus, back: e.shiftKey };
            return false;
        }
        e.preventDefault();
        const next = at + (e.shiftKey ? -1 : 1);
        if (next >= 0 && next < stops.length) {
            stops[next].focus();
        } else {
            top.el.lastFocus = undefined;
            focusControl(top.el, top.win);
        }
        return true;
    }
    function tabbedOut(windowEl, win) {
        const from = tabFrom;
        tabFrom = null;
        if (!from || from.serial !== win.serial) return;
        if (from.back ? win.focus < from.focus : win.focus > from.focus) return;
        const stops = pageStops(windowEl);
        if (stops.length) stops[from.back ? stops.length - 1 : 0].focus();
    }

    // The stored games and the upload are the page's own, beside the game's
    // field and buttons: the arrow keys go through the list, Alt+H uploads.
    function openFileKey(e, windowEl) {
        if (e.altKey && e.key.toLowerCase() === 'h') {
            windowEl.querySelector('[data-role=upload]').click();
            return true;
        }
        const onRow = document.activeElement && document.activeElement.closest && document.activeElement.closest('.files [data-path]');
        if (onRow && e.key === 'Enter' && !e.altKey) {
            onRow.dispatchEvent(new MouseEvent('dblclick', { bubbles: true }));
            return true;
        }
        if (onRow && e.key === 'Delete' && !e.altKey) {
            windowEl.querySelector('[data-role=delete]').click();
            return true;
        }
        if (e.altKey || (e.key !== 'ArrowDown' && e.key !== 'ArrowUp')) return false;
        const rows = Array.from(windowEl.querySelectorAll('.files [data-path]'));
        if (!rows.length) return true;
        const at = rows.findIndex(r => r.classList.contains('current'));
        const next = at < 0 ? (e.key === 'ArrowDown' ? 0 : rows.length - 1)
            : Math.max(0, Math.min(rows.length - 1, at + (e.key === 'ArrowDown' ? 1 : -1)));
        rows[next].click();
        rows[next].scrollIntoView({ block: 'nearest' });
        if (onRow) rows[next].focus();
        return true;
    }

    document.addEventListener('mousedown', e => {
        if (menu && !menu.box.contains(e.target) && !e.target.closest('.menubar')) closeMenu();
    });

    // Closing the tab over an unsaved game asks the browser's own question.
    window.addEventListener('beforeunload', e => {
        if (!unsaved) return;
        e.preventDefault();
        e.returnValue = '';
    });

    // ---- files -------------------------------------------------------------------
    // The game asks after every event; a copy runs at once, so that a tab
    // closed right after a save or a year end has it already, and asks that
    // come while one runs make one more.
    let keeping = false;
    let keepAgain = false;
    function keepFiles() {
        syncNow();
    }
    document.addEventListener('visibilitychange', () => {
        if (document.visibilityState === 'hidden') syncNow();
    });
    function syncNow() {
        storageReady.then(copyBack);
    }
    function copyBack() {
        if (!storageOk) return;
        if (keeping) { keepAgain = true; return; }
        keeping = true;
        Module.FS.syncfs(false, err => {
            keeping = false;
            if (err) console.warn('marvola: the browser storage refused the saves', err);
            if (keepAgain) { keepAgain = false; copyBack(); }
        });
    }

    function download(path) {
        let bytes;
        try {
            bytes = Module.FS.readFile(path);
        } catch (err) {
            console.warn('marvola: nothing to download at', path);
            return;
        }
        const blob = new Blob([bytes], { type: 'application/octet-stream' });
        const url = URL.createObjectURL(blob);
        const a = document.createElement('a');
        a.href = url;
        a.download = baseName(path);
        a.dataset.role = 'download';
        document.body.appendChild(a);
        a.click();
        a.remove();
        setTimeout(() => URL.revokeObjectURL(url), 60000);
        document.body.dataset.downloads = String(Number(document.body.dataset.downloads || 0) + 1);
    }

    // The browser's storage holds the saves and autosaves; it is read into
    // the game's file system before the game starts.
    // The browser's storage holds the saves and autosaves. It is read into the
    // game's file system while the title picture shows: the game touches none
    // of its files before the player's first event, which waits for it. A copy
    // back never runs before the reading is done (it would empty the storage),
    // nor where the reading failed.
    let storageOk = false;
    let storageReady = Promise.resolve();
    function mountStorage(module) {
        const FS = module.FS;
        try { FS.mkdir(KEEP); } catch (err) { /* already there */ }
        try {
            FS.mount(FS.filesystems.IDBFS, {}, KEEP);
        } catch (err) {
            console.warn('marvola: no browser storage; saves last until the page is closed', err);
            return;
        }
        storageReady = new Promise(resolve => {
            FS.syncfs(true, err => {
                if (err) console.warn('marvola: the browser storage could not be read', err);
                else storageOk = true;
                document.body.dataset.storage = storageOk ? 'ready' : 'failed';
                resolve();
            });
        });
    }

    function stopped(text, why) {
        if (why) console.warn('marvola:', why);
        unsaved = false;
        document.getElementById('loading')?.remove();
        const box = document.createElement('div');
        box.className = 'ended';
        box.setAttribute('role', 'alert');
        const p = document.createElement('p');
        p.textContent = text;
        const again = document.createElement('button');
        again.type = 'button';
        again.textContent = say('Neu laden');
        again.addEventListener('click', () => location.reload());
        box.append(p, again);
        shown.forEach(el => { el.inert = true; });
        desk.appendChild(box);
        document.body.dataset.window = '';
    }

    if (typeof WebAssembly !== 'object') {
        stopped(startLanguage === 'en' ? 'This browser cannot run WebAssembly, which Marvola needs.'
            : 'Dieser Browser kann kein WebAssembly; Marvola braucht es.');
        return;
    }
    measureUnits();
    window.Module = {
        marvolaPage: {
            show: json => render(JSON.parse(json)),
            nextEvent: () => storageReady.then(nextEvent),
            picture: (key, width, height, rgba) => {
                pictures.set(key, new ImageData(new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, width * height * 4), width, height));
            },
            download,
            keepFiles,
        },
        preRun: [() => {
            window.Module.ENV.MARVOLA_LANG = startLanguage;
            mountStorage(window.Module);
        }],
        // What is stored in the browser stays; the page says what happened.
        onAbort: what => stopped(say('Das Spiel ist auf einen Fehler gestoßen und wurde angehalten. ' +
            'Gespeicherte Spiele und die automatischen Sicherungen bleiben erhalten.'), what),
        print: text => console.log(text),
        printErr: text => console.warn(text),
    };
})();
