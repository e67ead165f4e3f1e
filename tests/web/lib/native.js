// SPDX-License-Identifier: GPL-3.0-or-later
// The native program's script driver (docs/script-protocol.md), to have it
// load a game the page saved and save it again.
'use strict';

const { spawnSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

function nativeProgram() {
    const build = process.env.MARVOLA_NATIVE_BUILD || path.resolve(__dirname, '../../../build');
    return path.join(build, 'marvola');
}

// Runs the commands and gives the JSON lines it wrote.
function script(commands, cwd) {
    const home = fs.mkdtempSync(path.join(os.tmpdir(), 'marvola-native-home-'));
    try {
        const run = spawnSync(nativeProgram(), ['--script'], {
            cwd,
            input: commands.join('\n') + '\n',
            env: { ...process.env, HOME: home, XDG_STATE_HOME: path.join(home, 'state'), MARVOLA_AUTOSAVE: '0' },
            timeout: 30000,
        });
        if (run.error) throw run.error;
        if (run.status !== 0) throw new Error(`marvola --script ended with ${run.status}: ${run.stderr}`);
        return run.stdout.toString('utf8').trim().split('\n').map(line => JSON.parse(line));
    } finally {
        fs.rmSync(home, { recursive: true, force: true });
    }
}

// Loads the saved game (with its chronicle beside it, if given) in the native
// program and saves it again under a new name; gives the bytes of both files
// it wrote and its state after loading.
function resave(savBytes, chronikBytes, name) {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'marvola-native-'));
    try {
        fs.mkdirSync(path.join(dir, 'in'));
        fs.mkdirSync(path.join(dir, 'out'));
        const input = path.join(dir, 'in', `${name}.sav`);
        fs.writeFileSync(input, savBytes);
        if (chronikBytes) fs.writeFileSync(path.join(dir, 'in', `${name}.chronik`), chronikBytes);
        const output = path.join(dir, 'out', `${name}.sav`);
        const lines = script(['click 0', 'click 103', `type 100 ${input}`, 'click 1', 'state',
            'click 104', `type 100 ${output}`, 'click 1'], dir);
        const refused = lines.find(l => l.window === 'ERRORBOX' || l.error);
        if (refused) throw new Error(`the native program refused the page's save: ${JSON.stringify(refused)}`);
        const chronik = path.join(dir, 'out', `${name}.chronik`);
        return {
            sav: fs.readFileSync(output),
            chronik: fs.existsSync(chronik) ? fs.readFileSync(chronik) : null,
            state: lines.find(l => l.state).state,
        };
    } finally {
        fs.rmSync(dir, { recursive: true, force: true });
    }
}

// The native program's save of a new game for the name, before its first year.
function newGame(name) {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'marvola-native-'));
    try {
        const output = path.join(dir, `${name}.sav`);
        script(['click 0', 'click 101', `type 100 ${name}`, 'click 1', 'click 352',
            'click 104', `type 100 ${output}`, 'click 1'], dir);
        return fs.readFileSync(output);
    } finally {
        fs.rmSync(dir, { recursive: true, force: true });
    }
}

module.exports = { nativeProgram, script, resave, newGame };
