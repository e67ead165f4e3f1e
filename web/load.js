// SPDX-License-Identifier: GPL-3.0-or-later
// Loads the game with a bar of the bytes received: marvola.js (preloaded by
// the page), marvola.wasm, which is fetched and compiled here as it arrives,
// and marvola.data through the module's own loader. A file that does not
// arrive stops the page with a German message and a way to try again. Runs
// after page.js, which made the Module.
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
    // These few are shown before the module, and with it the catalogs, has
    // arrived; the page carries them in each language itself (the German is
    // the message, as everywhere).
    const ENGLISH = {
        'Marvola wird geladen …': 'Loading Marvola …',
        'Fortschritt beim Laden': 'Loading progress',
        '{} von {}': '{} of {}',
        'Marvola konnte nicht geladen werden. Bitte die Verbindung zum Netz prüfen und die Seite neu laden.':
            'Marvola could not be loaded. Please check the network connection and reload the page.',
        'Neu laden': 'Reload',
    };
    const english = document.documentElement.lang === 'en';
    const say = text => (english && ENGLISH[text]) || text;
    const thousands = english ? ',' : '.';
    if (loading && english) {
        const first = loading.querySelector('p');
        if (first) first.textContent = say('Marvola wird geladen …');
    }
    const totals = {};

    // A plain bar: the browser's own progress element keeps repainting while
    // it waits for a total, which slows the start it shows.
    let bar = null;
    let fill = null;
    let label = null;
    if (loading) {
        bar = document.createElement('div');
        bar.id = 'progress';
        bar.setAttribute('role', 'progressbar');
        bar.setAttribute('aria-label', say('Fortschritt beim Laden'));
        bar.setAttribute('aria-valuemin', '0');
        fill = bar.appendChild(document.createElement('div'));
        label = document.createElement('p');
        label.id = 'progress-text';
        loading.append(bar, label);
    }
    // Without Intl: its first use costs more than the whole bar.
    function kilobytes(n) {
        return String(Math.round(n / 1024)).replace(/\B(?=(\d{3})+$)/g, thousands) + ' KB';
    }
    function showProgress() {
        let got = 0;
        let total = 0;
        for (const f of FILES) {
            got += received[f] || 0;
            total += totals[f] || 0;
        }
        document.body.dataset.loaded = String(got);
        document.body.dataset.total = String(total);
        if (!bar) return;
        const share = total > 0 ? Math.min(1, got / total) : 0;
        fill.style.width = (share * 100).toFixed(1) + '%';
        bar.setAttribute('aria-valuemax', String(total));
        bar.setAttribute('aria-valuenow', String(Math.min(got, total)));
        label.textContent = total > 0 ? say('{} von {}').replace('{}', kilobytes(got)).replace('{}', kilobytes(total)) : kilobytes(got);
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
        p.textContent = say('Marvola konnte nicht geladen werden. Bitte die Verbindung zum Netz prüfen und die Seite neu laden.');
        const again = document.createElement('button');
        again.type = 'button';
        again.textContent = say('Neu laden');
        again.addEventListener('click', () => location.reload());
        box.append(p, again);
        again.focus();
    }

    // The answer, and a copy of it that counts its bytes as they arrive; the
    // answer itself goes to the browser untouched, which compiles a module
    // as it streams in.
    async function fetchCounted(name) {
        const response = await fetch(name, { credentials: 'same-origin' });
        if (!response.ok) throw new Error(name + ': ' + response.status);
        const plainLength = response.headers.get('Content-Encoding') ? 0 : Number(response.headers.get('Content-Length') || 0);
        totals[name] = SIZES[name] || plainLength;
        received[name] = 0;
        showProgress();
        if (!response.body) return response;
        const reader = response.clone().body.getReader();
        (async () => {
            for (;;) {
                const { done, value } = await reader.read();
                if (done) break;
                received[name] += value.length;
                showProgress();
            }
        })().catch(() => {});
        return response;
    }

    showProgress();
    const wasm = fetchCounted(FILES[0]).then(r => {
        if (WebAssembly.compileStreaming && r.headers.get('Content-Type') === 'application/wasm')
            return WebAssembly.compileStreaming(r);
        return r.arrayBuffer().then(bytes => WebAssembly.compile(bytes));
    });
    wasm.catch(failed);
    Module.instantiateWasm = (imports, receive) => {
        wasm.then(module => WebAssembly.instantiate(module, imports).then(instance => receive(instance, module)))
            .catch(failed);
        return {};
    };
    // The pictures come through the module's own loader, which tells how far
    // it is ("Downloading data... (12345/67890)", as the line counts them),
    // and throws for a package that did not arrive.
    totals[FILES[1]] = SIZES[FILES[1]] || 0;
    Module.setStatus = text => {
        const m = /\((\d+)\/(\d+)\)/.exec(text);
        if (!m || !(Number(m[2]) > 0)) return;
        if (!totals[FILES[1]]) totals[FILES[1]] = Number(m[2]);
        received[FILES[1]] = Math.round(Math.min(1, Number(m[1]) / Number(m[2])) * totals[FILES[1]]);
        showProgress();
    };
    window.addEventListener('error', e => {
        if (/marvola\.data/.test(String(e.message))) failed(e.message);
    });
    // Nothing left to wait for: the module and the pictures are there, and
    // the site is kept for offline play, so that it starts without a
    // network afterwards.
    let settled = false;
    Module.monitorRunDependencies = left => {
        if (left !== 0 || settled) return;
        settled = true;
        received[FILES[1]] = totals[FILES[1]];
        showProgress();
        if ('serviceWorker' in navigator && window.isSecureContext) {
            // A visit also asks whether the site has a new build, which then
            // is the one kept for the next visit.
            navigator.serviceWorker.register('sw.js').then(reg => {
                document.body.dataset.offline = 'registered';
                if (reg.active) reg.update().catch(err => console.warn('marvola: no new offline copy', err));
            }, err => console.warn('marvola: no offline copy', err));
        }
    };

    const script = document.createElement('script');
    script.src = 'marvola.js';
    script.onerror = () => failed('marvola.js');
    document.body.appendChild(script);
})();
