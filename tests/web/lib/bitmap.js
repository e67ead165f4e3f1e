// SPDX-License-Identifier: GPL-3.0-or-later
// The title picture as the page must show it, read from the game's own file:
// an uncompressed 8-bit bitmap, bottom row first, its palette blue green red.
'use strict';

const fs = require('node:fs');
const path = require('node:path');

function titlePicture() {
    const file = fs.readFileSync(path.resolve(__dirname, '../../../resources/mvtbild.bmp'));
    const offset = file.readUInt32LE(10);
    const palette = 14 + file.readUInt32LE(14);
    const width = file.readInt32LE(18);
    const height = file.readInt32LE(22);
    if (file.readUInt16LE(28) !== 8) throw new Error('the title picture is no longer an 8-bit bitmap');
    const stride = Math.ceil(width / 4) * 4;
    const rgb = (x, y) => {
        const p = palette + 4 * file[offset + stride * (height - 1 - y) + x];
        return [file[p + 2], file[p + 1], file[p]];
    };
    return { width, height, rgb };
}

module.exports = { titlePicture };
