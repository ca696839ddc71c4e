#!/usr/bin/env bash
# A pair of XMPP servers for the tests, on 127.0.0.1 only: Debian's prosody, started twice from
# configurations written into a work folder. Server A serves a.test (with the room service
# rooms.a.test), misnamed.test (whose certificate names a.test only) and plain.test, a host that
# offers no TLS; server B serves b.test and rooms.b.test.
# The two federate over loopback: a small plugin written beside the configuration routes the test
# hosts' server-to-server connections to the other server's port, so no name is ever looked up and
# /etc/hosts is left alone. Certificates come from a throwaway authority made here with openssl;
# c2s and s2s require TLS (except on plain.test); stream management (mod_smacks) is on.
#
#   test_prosody.sh run WORK COMMAND...   starts both servers, runs COMMAND with the variables
#                                          below set, stops everything it started, exits with
#                                          COMMAND's status (77 when prosody is not installed)
#
# COMMAND sees TARKO_XMPP_CA (the test authority's certificate), TARKO_XMPP_PORT_A and
# TARKO_XMPP_PORT_B (the c2s ports) and TARKO_XMPP_ACCOUNTS (a file, owner-only, with one line
# "address password" per account: alice@a.test, bob@b.test, carol@a.test, dave@plain.test).
# Passwords are made here, at random; they reach prosodyctl on its standard input, never on a
# command line, and are never printed. TARKO_PROSODY_LOG=debug makes the servers log every
# stanza (in WORK/a/prosody.log and WORK/b/prosody.log) when a test needs looking into.
set -euo pipefail

if [ $# -lt 3 ] || [ "$1" != run ]; then
    echo "usage: $0 run WORK COMMAND..." >&2
    exit 2
fi
work=$2
shift 2

for tool in prosody prosodyctl openssl python3; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (./run test installs it)"
        exit 77
    fi
done

rm -rf "${work:?}"
mkdir -p "$work"
work=$(cd "$work" && pwd)
umask 077

pids=()
# shellcheck disable=SC2317  # run by the EXIT trap
stop_all() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${pids[@]}"; do
        # Bounded: prosody closes its sessions and leaves within a second or two.
        for _ in $(seq 50); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -9 "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
}
trap stop_all EXIT

fail() {
    echo "FAIL: $*" >&2
    for log in "$work"/*/prosody.log; do
        [ -e "$log" ] || continue
        echo "--- $log" >&2
        tail -n 40 "$log" >&2
    done
    exit 1
}

# Four free TCP ports on 127.0.0.1, asked of the kernel (bound and released at once).
read -r c2s_a s2s_a c2s_b s2s_b < <(python3 -c '
import socket
socks = [socket.socket() for _ in range(4)]
for s in socks:
    s.bind(("127.0.0.1", 0))
print(" ".join(str(s.getsockname()[1]) for s in socks))
')

# The test authority and one certificate per server, naming every host it serves.
ca="$work/ca"
mkdir -p "$ca"
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Tarko test authority" \
    -keyout "$ca/ca.key" -out "$ca/ca.crt" \
    -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign" \
    >/dev/null 2>&1 || fail "openssl could not make the test authority"
chmod 644 "$ca/ca.crt"

make_certificate() { # NAME HOST...
    local name=$1
    shift
    local san=""
    for host in "$@"; do
        san="${san:+$san,}DNS:$host"
    done
    openssl req -newkey rsa:2048 -nodes -subj "/CN=$1" -keyout "$ca/$name.key" \
        -out "$ca/$name.csr" >/dev/null 2>&1 || fail "openssl could not make a key for $name"
    printf 'subjectAltName=%s\nextendedKeyUsage=serverAuth,clientAuth\n' "$san" >"$ca/$name.ext"
    openssl x509 -req -in "$ca/$name.csr" -CA "$ca/ca.crt" -CAkey "$ca/ca.key" \
        -CAcreateserial -days 2 -extfile "$ca/$name.ext" -out "$ca/$name.crt" \
        >/dev/null 2>&1 || fail "openssl could not sign the certificate of $name"
}
make_certificate a a.test rooms.a.test
make_certificate b b.test rooms.b.test

# Routes server-to-server connections for the test hosts to loopback ports instead of DNS.
plugins="$work/plugins"
mkdir -p "$plugins"
cat >"$plugins/mod_test_s2s_routes.lua" <<'EOF'
-- Test servers only: connections to the hosts named in test_s2s_routes go to 127.0.0.1 at the
-- port given, and never to a name looked up in DNS.
local service = require "net.resolvers.service";
local basic = require "net.resolvers.basic";
local manual = require "net.resolvers.manual";
local routes = module:get_option("test_s2s_routes", {});
local original_new = service.new;
service.new = function (hostname, srv, conn_type, extra)
	local port = routes[hostname];
	if port == nil then
		return original_new(hostname, srv, conn_type, extra);
	end
	if srv == "xmpp-server" then
		return basic.new("127.0.0.1", port, conn_type, extra);
	end
	return manual.new({}, conn_type, extra);
end
EOF

write_config() { # NAME C2S S2S HOSTS-BLOCK
    local dir="$work/$1"
    mkdir -p "$dir/data" "$dir/certs"
    cat >"$dir/prosody.cfg.lua" <<EOF
-- Written by test_prosody.sh for one test run.
run_as_root = true
pidfile = "$dir/prosody.pid"
data_path = "$dir/data"
certificates = "$dir/certs"
plugin_paths = { "$plugins" }
log = { { levels = { min = os.getenv("TARKO_PROSODY_LOG") or "info" }, to = "file", filename = "$dir/prosody.log" } }
interfaces = { "127.0.0.1" }
local_interfaces = { "127.0.0.1" }
c2s_ports = { $2 }
s2s_ports = { $3 }
c2s_direct_tls_ports = { }
s2s_direct_tls_ports = { }
http_ports = { }
https_ports = { }
component_ports = { }
use_ipv6 = false
use_libunbound = false
modules_enabled = { "roster", "saslauth", "tls", "disco", "ping", "smacks", "test_s2s_routes" }
modules_disabled = { "offline" }
authentication = "internal_hashed"
storage = "internal"
c2s_require_encryption = true
s2s_require_encryption = true
s2s_secure_auth = true
ssl = { cafile = "$ca/ca.crt" }
test_s2s_routes = {
    ["a.test"] = $s2s_a; ["rooms.a.test"] = $s2s_a;
    ["b.test"] = $s2s_b; ["rooms.b.test"] = $s2s_b;
}
$4
EOF
}

write_config a "$c2s_a" "$s2s_a" "
VirtualHost \"a.test\"
    ssl = { certificate = \"$ca/a.crt\"; key = \"$ca/a.key\"; cafile = \"$ca/ca.crt\" }
    disco_items = { { \"rooms.a.test\", \"Tables\" } }
Component \"rooms.a.test\" \"muc\"
    ssl = { certificate = \"$ca/a.crt\"; key = \"$ca/a.key\"; cafile = \"$ca/ca.crt\" }
    restrict_room_creation = false
    max_history_messages = 20
VirtualHost \"misnamed.test\"
    ssl = { certificate = \"$ca/a.crt\"; key = \"$ca/a.key\" }
VirtualHost \"plain.test\"
    modules_disabled = { \"tls\" }
    c2s_require_encryption = false
    allow_unencrypted_plain_auth = true
"
write_config b "$c2s_b" "$s2s_b" "
VirtualHost \"b.test\"
    ssl = { certificate = \"$ca/b.crt\"; key = \"$ca/b.key\"; cafile = \"$ca/ca.crt\" }
    disco_items = { { \"rooms.b.test\", \"Tables\" } }
Component \"rooms.b.test\" \"muc\"
    ssl = { certificate = \"$ca/b.crt\"; key = \"$ca/b.key\"; cafile = \"$ca/ca.crt\" }
    restrict_room_creation = false
    max_history_messages = 20
"

# Accounts with random passwords, kept in an owner-only file; prosodyctl reads each password
# (asked twice) from its standard input.
accounts="$work/accounts"
: >"$accounts"
chmod 600 "$accounts"
add_account() { # SERVER ADDRESS
    local password
    password=$(openssl rand -hex 16)
    printf '%s %s\n' "$2" "$password" >>"$accounts"
    printf '%s\n%s\n' "$password" "$password" |
        prosodyctl --config "$work/$1/prosody.cfg.lua" adduser "$2" >"$work/$1/adduser.log" 2>&1 ||
        fail "prosodyctl could not add $2: $(cat "$work/$1/adduser.log")"
}
add_account a alice@a.test
add_account a carol@a.test
add_account a dave@plain.test
add_account b bob@b.test

for name in a b; do
    prosody --config "$work/$name/prosody.cfg.lua" -F >"$work/$name/stdout.log" 2>&1 &
    pids+=("$!")
done

# Both servers listen within ten seconds, or the run fails with their logs.
listening() { # PORT
    python3 -c 'import socket, sys
s = socket.socket()
s.settimeout(0.5)
sys.exit(0 if s.connect_ex(("127.0.0.1", int(sys.argv[1]))) == 0 else 1)' "$1"
}
for port in "$c2s_a" "$s2s_a" "$c2s_b" "$s2s_b"; do
    for attempt in $(seq 100); do
        listening "$port" && break
        [ "$attempt" -lt 100 ] || fail "prosody does not listen on port $port"
        for pid in "${pids[@]}"; do
            kill -0 "$pid" 2>/dev/null || fail "prosody ended at start-up"
        done
        sleep 0.1
    done
done

status=0
TARKO_XMPP_CA="$ca/ca.crt" TARKO_XMPP_PORT_A="$c2s_a" TARKO_XMPP_PORT_B="$c2s_b" \
    TARKO_XMPP_ACCOUNTS="$accounts" "$@" || status=$?
if [ "$status" -ne 0 ] && [ "$status" -ne 77 ]; then
    for log in "$work"/*/prosody.log; do
        echo "--- $log (last lines)" >&2
        tail -n 30 "$log" >&2
    done
fi
exit "$status"
