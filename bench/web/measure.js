// SPDX-License-Identifier: GPL-3.0-or-later
// The browser page's figures, as a first visit sees them (a fresh browser
// context each time, so nothing comes from a cache):
//   - the bytes of every response up to the title picture drawn, each body
//     gzip-compressed (zlib's default level), and as the server sent them
//     (scripts/serve-web, the precompressed files), headers included;
//   - the time from navigation to the title picture drawn, against the bare
//     page of the same toolchain; the median of the rounds, in which the two
//     pages take turns going first;
//   - the same time on a slow mobile line (Chromium's network emulation:
//     1.6 Mbit/s down, 750 kbit/s up, 150 ms latency), the median of three.
// Usage: node bench/web/measure.js GAME_URL BARE_URL RUNS
// Writes one JSON object to standard output.
'use strict';

const zlib = require('node:zlib');
const { launch } = require('../../tests/web/lib/browser');

const [gameUrl, bareUrl, runsArg] = process.argv.slice(2);
const runs = Number(runsArg || 10);

// The moment the page marks its picture drawn, in milliseconds since the
// navigation began, taken by the page itself when the attribute appears.
function watchPicture() {
    new MutationObserver((changes, observer) => {
        if (!document.body || !document.body.dataset.pictureDrawn) return;
        performance.mark('picture-drawn');
        window.pictureDrawnAt = performance.now();
        observer.disconnect();
    }).observe(document, { subtree: true, attributes: true, attributeFilter: ['data-picture-drawn'] });
}

const SLOW_LINE = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 };

async function visit(browser, url, line) {
    const context = await browser.createBrowserContext();
    try {
        const page = await context.newPage();
        await page.setCacheEnabled(false);
        await page.evaluateOnNewDocument(watchPicture);
        const session = await page.createCDPSession();
        await session.send('Network.enable');
        if (line) await session.send('Network.emulateNetworkConditions', line);
        let served = 0;
        session.on('Network.loadingFinished', e => { served += e.encodedDataLength; });
        const responses = [];
        // A response the server refused (a 404 for a favicon) is no file the
        // page needs.
        page.on('response', r => { if (r.ok()) responses.push(r.url()); });
        await page.goto(url, { waitUntil: 'domcontentloaded' });
        await page.waitForFunction(() => window.pictureDrawnAt !== undefined, { timeout: 60000, polling: 10 });
        const ms = await page.evaluate(() => window.pictureDrawnAt);
        return { ms, served, responses: [...new Set(responses)] };
    } finally {
        await context.close();
    }
}

// Each body once more from the server, as it is on disk, and gzipped.
async function bytesOf(urls) {
    const files = [];
    for (const url of urls) {
        const body = Buffer.from(await (await fetch(url)).arrayBuffer());
        files.push({ url, raw: body.length, gzip: zlib.gzipSync(body).length });
    }
    const sum = key => files.reduce((n, f) => n + f[key], 0);
    return { raw: sum('raw'), gzip: sum('gzip'), files };
}

function median(values) {
    const v = [...values].sort((a, b) => a - b);
    const m = v.length >> 1;
    return v.length % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

(async () => {
    const browser = await launch();
    try {
        // One visit of each first: the server's and the system's caches warm.
        const firstGame = await visit(browser, gameUrl);
        const firstBare = await visit(browser, bareUrl);
        const rounds = [];
        for (let r = 0; r < runs; ++r) {
            let game;
            let bare;
            if (r % 2 === 0) {
                game = await visit(browser, gameUrl);
                bare = await visit(browser, bareUrl);
            } else {
                bare = await visit(browser, bareUrl);
                game = await visit(browser, gameUrl);
            }
            rounds.push({ game: game.ms, bare: bare.ms });
        }
        const slow = [];
        for (let r = 0; r < 3; ++r) slow.push((await visit(browser, gameUrl, SLOW_LINE)).ms);
        const result = {
            runs,
            firstFrame: await bytesOf(firstGame.responses),
            servedFirstFrame: firstGame.served,
            slowLineMs: median(slow),
            slowLine: slow,
            bareFirstFrame: await bytesOf(firstBare.responses),
            gameMs: median(rounds.map(r => r.game)),
            bareMs: median(rounds.map(r => r.bare)),
            ratio: median(rounds.map(r => r.game / r.bare)),
            rounds,
        };
        process.stdout.write(JSON.stringify(result) + '\n');
    } finally {
        await browser.close();
    }
})().catch(err => {
    console.error(`bench/web/measure.js: ${err.stack || err}`);
    process.exit(1);
});
