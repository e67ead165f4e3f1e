// SPDX-License-Identifier: GPL-3.0-or-later
// The page as a screen reader gets it: Chromium's accessibility tree (CDP
// Accessibility.getFullAXTree) below one element, cut down to what is read:
// role, name, description and the states that matter, ignored nodes and
// inline text boxes left out.
'use strict';

const PROPERTIES = ['focused', 'modal', 'selected', 'checked', 'disabled', 'live', 'atomic', 'activedescendant', 'keyshortcuts'];

// A session per page, kept: a new one each time would be slow.
const sessions = new WeakMap();
async function session(page) {
    let cdp = sessions.get(page);
    if (!cdp) {
        cdp = await page.createCDPSession();
        await cdp.send('DOM.enable');
        await cdp.send('Accessibility.enable');
        sessions.set(page, cdp);
    }
    return cdp;
}

function value(v) {
    if (!v) return undefined;
    // A reference is given as the ids it names.
    if (v.type === 'idref' || v.type === 'idrefList') return (v.relatedNodes || []).map(n => n.idref).join(' ');
    return v.value;
}

// The tree below the first element the selector finds (null for none):
// { role, name, description, focused, modal, ..., children }, and ignored:
// true where the tree leaves that element out.
async function axTree(page, selector) {
    const cdp = await session(page);
    const { result } = await cdp.send('Runtime.evaluate', { expression: `document.querySelector(${JSON.stringify(selector)})` });
    if (!result.objectId) return null;
    const { node } = await cdp.send('DOM.describeNode', { objectId: result.objectId });
    await cdp.send('Runtime.releaseObject', { objectId: result.objectId });
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    const byId = new Map(nodes.map(n => [n.nodeId, n]));
    const root = nodes.find(n => n.backendDOMNodeId === node.backendNodeId);
    if (!root) return null;
    function shape(n) {
        const children = [];
        for (const id of n.childIds || []) {
            const child = byId.get(id);
            if (!child) continue;
            const shaped = shape(child);
            if (shaped.skip) children.push(...shaped.children);
            else children.push(shaped);
        }
        const role = value(n.role);
        const out = { role, name: value(n.name) ?? '' };
        const description = value(n.description);
        if (description) out.description = description;
        for (const p of n.properties || []) if (PROPERTIES.includes(p.name)) out[p.name] = value(p.value);
        out.children = children;
        if (n.ignored || role === 'InlineTextBox' || role === 'none' || role === 'generic' && !out.name) out.skip = true;
        return out;
    }
    const tree = shape(root);
    delete tree.skip;
    // The element asked for is there even when the tree leaves it out.
    if (root.ignored) tree.ignored = true;
    return tree;
}

// Every node of the tree that passes the test, in reading order.
function findAll(tree, test) {
    const out = [];
    (function walk(n) {
        if (test(n)) out.push(n);
        n.children.forEach(walk);
    })(tree);
    return out;
}

// The text a node shows: its name, else its static texts joined.
function textOf(tree) {
    return findAll(tree, n => n.role === 'StaticText').map(n => n.name).join(' ').replace(/\s+/g, ' ').trim();
}

// The interactive controls with their roles and names, as "role: name".
const CONTROL_ROLES = new Set(['button', 'textbox', 'combobox', 'radio', 'checkbox', 'option', 'menuitem', 'listbox']);
function controls(tree) {
    return findAll(tree, n => CONTROL_ROLES.has(n.role)).map(n => `${n.role}: ${n.name}`);
}

module.exports = { axTree, findAll, textOf, controls };
