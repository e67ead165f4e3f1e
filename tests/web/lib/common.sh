# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by tests/web/run and bench/web/run (sourced): the npm packages as the
# lock file pins them, and a static server for a folder.

# Installs tests/web/node_modules with npm ci where it is missing or not what
# package-lock.json pins; puppeteer-core never fetches a browser of its own.
web_packages() {
    local dir=$1
    locked() { node -p "require('$dir/$1').packages['node_modules/puppeteer-core'].version" 2>/dev/null; }
    if [ ! -f "$dir/node_modules/.package-lock.json" ] ||
        [ "$dir/package-lock.json" -nt "$dir/node_modules/.package-lock.json" ] ||
        [ "$(locked package-lock.json)" != "$(locked node_modules/.package-lock.json)" ]; then
        (cd "$dir" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
    fi
}

# Serves the folder on a free port of 127.0.0.1 in the background, as
# scripts/web does (the precompressed files with Content-Encoding); sets
# web_server (its process id) and web_url. The caller stops it (web_stop).
web_serve() {
    local log port=
    log=$(mktemp)
    python3 -u "$(dirname "${BASH_SOURCE[0]}")/../../../scripts/serve-web" "$1" 0 >"$log" 2>&1 &
    web_server=$!
    for _ in $(seq 100); do
        port=$(sed -n 's/^Serving HTTP on .* port \([0-9]*\) .*/\1/p' "$log")
        [ -n "$port" ] && break
        kill -0 "$web_server" 2>/dev/null || break
        sleep 0.1
    done
    if [ -z "$port" ]; then
        echo "the static server did not start:" >&2
        cat "$log" >&2
        rm -f "$log"
        return 1
    fi
    rm -f "$log"
    web_url=http://127.0.0.1:$port/
}

web_stop() {
    if [ -n "${web_server:-}" ]; then
        kill "$web_server" 2>/dev/null || true
        wait "$web_server" 2>/dev/null || true
        web_server=
    fi
}
