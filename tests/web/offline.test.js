// SPDX-License-Identifier: GPL-3.0-or-later
// The copy of the site a browser keeps for offline play gives way to a new
// build: a copy of the built site is served, visited, changed as a new build
// changes it (another page.js, another version in sw.js), and visited again.
'use strict';

const assert = require('node:assert/strict');
const { spawn } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { describe, it, before, after } = require('node:test');
const { launch } = require('./lib/browser');

const SITE = process.env.MARVOLA_WEB_SITE;
const SERVER = path.resolve(__dirname, '../../scripts/serve-web');

describe('a new build of the site', { skip: !SITE && 'MARVOLA_WEB_SITE is not set (tests/web/run sets it)', timeout: 120000 }, () => {
    let folder;
    let server;
    let url;
    let browser;

    before(async () => {
        folder = fs.mkdtempSync(path.join(os.tmpdir(), 'marvola-site-'));
        fs.cpSync(SITE, folder, { recursive: true });
        server = spawn('python3', ['-u', SERVER, folder, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
        url = await new Promise((resolve, reject) => {
            server.stdout.on('data', d => {
                const m = /port (\d+)/.exec(String(d));
                if (m) resolve(`http://127.0.0.1:${m[1]}/`);
            });
            server.on('exit', code => reject(new Error(`serve-web ended with ${code}`)));
        });
        browser = await launch();
    });
    after(async () => {
        await browser?.close();
        server?.kill();
        if (folder) fs.rmSync(folder, { recursive: true, force: true });
    });

    it('replaces the kept copy at the next visit', async () => {
        const page = await browser.newPage();
        await page.goto(url);
        await page.waitForFunction(() => document.body.dataset.pictureDrawn, { timeout: 60000 });
        await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
        const first = await page.evaluate(() => caches.keys());
        assert.equal(first.length, 1);

        // What a new build changes; its compressed copies are not made again
        // here, so the server sends the new files as they are.
        const change = (file, edit) => {
            const at = path.join(folder, file);
            fs.writeFileSync(at, edit(fs.readFileSync(at, 'utf8')));
            for (const suffix of ['.gz', '.br']) fs.rmSync(at + suffix, { force: true });
        };
        change('page.js', text => text + '\ndocument.body.dataset.build = "zwei";\n');
        change('sw.js', text => text.replace(/const VERSION = '[^']*'/, "const VERSION = 'zwei'"));

        let build;
        for (let visit = 0; visit < 4 && build !== 'zwei'; ++visit) {
            await page.reload();
            await page.waitForFunction(() => document.body.dataset.pictureDrawn, { timeout: 60000 });
            build = await page.evaluate(() => document.body.dataset.build);
            // The visit asked for the service worker again; the new one
            // installs and takes over before the next.
            if (build !== 'zwei') {
                await page.waitForFunction(async () => {
                    const r = await navigator.serviceWorker.getRegistration();
                    return !!r && !!r.active && !r.installing && !r.waiting && await caches.has('marvola-zwei');
                }, { timeout: 20000, polling: 100 });
            }
        }
        assert.equal(build, 'zwei', 'the new page.js never came');
        assert.deepEqual(await page.evaluate(() => caches.keys()), ['marvola-zwei']);
    });
});
