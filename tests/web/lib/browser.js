// SPDX-License-Identifier: GPL-3.0-or-later
// Headless Chromium for the page's tests and benchmarks: which browser, how it
// is started, and how downloads are caught.
'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const puppeteer = require('puppeteer-core');

// The browser named by CHROMIUM, else the first Chromium on PATH: users keep
// theirs in many places, Debian in /usr/bin.
function findChromium() {
    if (process.env.CHROMIUM) return process.env.CHROMIUM;
    const names = ['chromium', 'chromium-browser', 'google-chrome', 'google-chrome-stable'];
    for (const dir of (process.env.PATH || '').split(path.delimiter)) {
        for (const name of names) {
            const candidate = path.join(dir || '.', name);
            try {
                fs.accessSync(candidate, fs.constants.X_OK);
                return candidate;
            } catch {
                // not here
            }
        }
    }
    return '/usr/bin/chromium';
}

// A browser with a profile of its own, so that every run starts with empty
// storage; the profile is removed when the browser is closed.
async function launch() {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'marvola-chromium-'));
    const args = [
        '--headless=new',
        '--disable-gpu',
        '--disable-quic',
        '--no-first-run',
        '--disable-background-networking',
        '--disable-component-update',
        '--disable-sync',
        `--user-data-dir=${profile}`,
        // Containers often give /dev/shm only a few megabytes.
        '--disable-dev-shm-usage',
        // The page follows the browser's languages: the tests read German
        // unless they ask for another (MARVOLA_WEB_LANG=en).
        `--lang=${process.env.MARVOLA_WEB_LANG || 'de'}`,
        `--accept-lang=${process.env.MARVOLA_WEB_LANG || 'de'}`,
    ];
    // Chromium refuses to run its sandbox as root, as in containers.
    if (process.getuid?.() === 0) args.push('--no-sandbox');
    const browser = await puppeteer.launch({
        executablePath: findChromium(),
        headless: true,
        args,
        defaultViewport: { width: 1024, height: 768 },
    });
    const close = browser.close.bind(browser);
    browser.close = async () => {
        try {
            await close();
        } finally {
            fs.rmSync(profile, { recursive: true, force: true });
        }
    };
    return browser;
}

// Every file the browser downloads lands in a folder of its own; next() waits
// for the next one and gives its name and bytes.
async function catchDownloads(browser) {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'marvola-downloads-'));
    const session = await browser.target().createCDPSession();
    await session.send('Browser.setDownloadBehavior', {
        behavior: 'allow',
        downloadPath: folder,
        eventsEnabled: true,
    });
    const names = new Map();
    const done = [];
    let wake = null;
    session.on('Browser.downloadWillBegin', e => names.set(e.guid, e.suggestedFilename));
    session.on('Browser.downloadProgress', e => {
        if (e.state !== 'completed') return;
        const name = names.get(e.guid);
        done.push({ name, bytes: fs.readFileSync(path.join(folder, name)) });
        if (wake) wake();
    });
    let taken = 0;
    return {
        folder,
        async next(timeout = 10000) {
            const deadline = Date.now() + timeout;
            while (done.length <= taken) {
                if (Date.now() > deadline) throw new Error('no download arrived');
                await new Promise(resolve => {
                    wake = resolve;
                    setTimeout(resolve, 100);
                });
            }
            return done[taken++];
        },
        count: () => done.length,
        // Those that arrived so far are taken.
        skip: () => { taken = done.length; },
        remove: () => fs.rmSync(folder, { recursive: true, force: true }),
    };
}

module.exports = { findChromium, launch, catchDownloads };
