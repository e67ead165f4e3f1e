// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the whole site in the browser at the first visit, so that the game
// starts again without a network. scripts/build-web writes the list of files
// and the version (the site's contents): a new build is a new service worker,
// which fills a cache of its own and then drops the old one.
'use strict';

const VERSION = '@VERSION@';
const CACHE = 'marvola-' + VERSION;
const FILES = /*FILES*/[];

self.addEventListener('install', event => {
    event.waitUntil((async () => {
        const cache = await caches.open(CACHE);
        // The files of this build, not of the last: the browser's own cache
        // asks the server (mostly answered "not modified").
        await cache.addAll(FILES.map(f => new Request(f, { cache: 'no-cache' })));
        await self.skipWaiting();
    })());
});

self.addEventListener('activate', event => {
    event.waitUntil((async () => {
        for (const name of await caches.keys())
            if (name.startsWith('marvola-') && name !== CACHE) await caches.delete(name);
        await self.clients.claim();
    })());
});

// The cached copy first, the network for anything else.
self.addEventListener('fetch', event => {
    const request = event.request;
    if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
    event.respondWith((async () => {
        const cache = await caches.open(CACHE);
        const hit = await cache.match(request, { ignoreSearch: true });
        return hit || fetch(request);
    })());
});
