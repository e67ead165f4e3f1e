// SPDX-License-Identifier: GPL-3.0-or-later
// Loads the game: marvola.wasm and marvola.data with a bar of the bytes
// received, then marvola.js, which takes both from here instead of fetching
// them again. A file that does not arrive stops the page with a German
// message and a way to try again. Runs after page.js, which made the Module.
'use strict';

(function () {
    const Module = window.Module;
    if (!Module) return;
    // The files' own sizes, written by scripts/build-web: a compressed answer's
    // Content-Length counts the compressed bytes, the reader the unpacked ones.
    const SIZES = /*SIZES*/{};
    const FILES = ['marvola.wasm', 'marvola.data'];
    const loading = document.getElementById('loading');
    const received = {};
    const totals = {};

    let bar = null;
    let label = null;
    if (loading) {
        bar = document.createElement('progress');
        bar.id = 'progress';
        bar.max = 1;
        bar.value = 0;
        bar.setAttribute('aria-label', 'Fortschritt beim Laden');
        label = document.createElement('span');
        label.id = 'progress-text';
        loading.append(document.createElement('br'), bar, document.createElement('br'), label);
    }
    function kilobytes(n) {
        return Math.round(n / 1024).toLocaleString('de-DE') + ' KB';
    }
    function showProgress() {
        let got = 0;
        let total = 0;
        for (const f of FILES) {
            got += received[f] || 0;
            total += totals[f] || 0;
        }
        if (!bar) return;
        if (total > 0) {
            bar.max = total;
            bar.value = Math.min(got, total);
            label.textContent = kilobytes(got) + ' von ' + kilobytes(total);
        } else {
            bar.removeAttribute('value');
            label.textContent = kilobytes(got);
        }
        document.body.dataset.loaded = String(got);
        document.body.dataset.total = String(total);
    }

    function failed(why) {
        console.warn('marvola: loading failed:', why);
        if (document.body.dataset.loadFailed) return;
        document.body.dataset.loadFailed = 'true';
        const box = loading || document.body.appendChild(document.createElement('div'));
        box.textContent = '';
        box.id = 'loading';
        box.setAttribute('role', 'alert');
        const p = document.createElement('p');
        p.textContent = 'Marvola konnte nicht geladen werden. Bitte die Verbindung zum Netz prüfen und die Seite neu laden.';
        const again = document.createElement('button');
        again.type = 'button';
        again.textContent = 'Neu laden';
        again.addEventListener('click', () => location.reload());
        box.append(p, again);
        again.focus();
    }

    async function fetchWithProgress(name) {
        const response = await fetch(name, { credentials: 'same-origin' });
        if (!response.ok) throw new Error(name + ': ' + response.status);
        const plainLength = response.headers.get('Content-Encoding') ? 0 : Number(response.headers.get('Content-Length') || 0);
        totals[name] = SIZES[name] || plainLength;
        showProgress();
        if (!response.body) {
            const bytes = await response.arrayBuffer();
            received[name] = bytes.byteLength;
            showProgress();
            return bytes;
        }
        const reader = response.body.getReader();
        const chunks = [];
        let length = 0;
        for (;;) {
            const { done, value } = await reader.read();
            if (done) break;
            chunks.push(value);
            length += value.length;
            received[name] = length;
            showProgress();
        }
        const bytes = new Uint8Array(length);
        let at = 0;
        for (const c of chunks) {
            bytes.set(c, at);
            at += c.length;
        }
        return bytes.buffer;
    }

    showProgress();
    Promise.all(FILES.map(fetchWithProgress)).then(([wasm, data]) => {
        Module.instantiateWasm = (imports, receive) => {
            WebAssembly.instantiate(wasm, imports).then(result => receive(result.instance), failed);
            return {};
        };
        Module.getPreloadedPackage = name => (/marvola\.data$/.test(name) ? data : null);
        const script = document.createElement('script');
        script.src = 'marvola.js';
        script.onerror = () => failed('marvola.js');
        document.body.appendChild(script);
    }, failed);

    // Installed once, the site starts without a network afterwards.
    if ('serviceWorker' in navigator && window.isSecureContext) {
        window.addEventListener('load', () => {
            navigator.serviceWorker.register('sw.js').then(
                reg => { document.body.dataset.offline = 'registered'; return reg; },
                err => console.warn('marvola: no offline copy', err));
        });
    }
})();
