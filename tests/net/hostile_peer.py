#!/usr/bin/python3
"""A hostile machine at a tarko-sim table on 127.0.0.1.

It takes the second seat in play (seat 2) of a two-player table and plays its part in every die
round honestly, while it tries each thing a machine must not do: an illegal pick, a pick for
another's seat, an input out of turn, a reveal that does not match its commitment, a reveal of a
roll played already, text that is not a message, and, on connections of their own, a frame over the
size limit, a wrong version, a wrong code, a silent handshake and a flood of connections. Each must
be refused or closed with its reason while the host goes on serving; the host then finishes its
games and exits 0.

With "withhold", it plays a few rolls and then keeps its reveals back: the host must tell it
plainly that it kept the die waiting and close its connection, the computer playing its seat for
the rest of that game; joining again with its return token, the games under way, it watches until
the next game begins and then plays its seat again.

usage: TARKO_JOIN_CODE=<code> hostile_peer.py <port> [withhold]
"""
import hashlib
import json
import os
import queue
import socket
import struct
import sys
import threading
import time

HOST = "127.0.0.1"
PORT = int(sys.argv[1])
WITHHOLD = sys.argv[2:] == ["withhold"]
CODE = os.environ["TARKO_JOIN_CODE"]
VERSION = 1
MAX_MESSAGE = 4096


def frame(payload: bytes) -> bytes:
    return struct.pack(">I", len(payload)) + payload


def message(**members) -> bytes:
    return frame(json.dumps(members).encode())


def seat_plays(seat, players):
    """Whether `seat` is in play with `players` players: two play seats 0 and 2."""
    return {1: players >= 3, 3: players == 4}.get(seat, True)


def hello(code=CODE, version=VERSION, seats=("Mallory",), token=""):
    return message(type="hello", version=version, code=code, machineName="mallory",
                   seatNames=list(seats), token=token, seatSkills=[])


def read_frame(sock):
    head = b""
    while len(head) < 4:
        chunk = sock.recv(4 - len(head))
        if not chunk:
            return None
        head += chunk
    size = struct.unpack(">I", head)[0]
    body = b""
    while len(body) < size:
        chunk = sock.recv(size - len(body))
        if not chunk:
            return None
        body += chunk
    return json.loads(body)


def closing_reason(payload: bytes, expect_reply=True):
    """Opens a connection of its own, sends `payload` and returns the reason it was closed with."""
    with socket.create_connection((HOST, PORT), timeout=10) as sock:
        sock.sendall(payload)
        while True:
            reply = read_frame(sock)
            if reply is None:
                return None
            if reply.get("type") == "closing":
                return reply["reason"]


def commitment(roll, machine, secret):
    return hashlib.sha256(b"tarko commit" + struct.pack(">QI", roll, machine) + secret).hexdigest()


class Seat:
    """The seated connection: answers the die rounds on a thread of its own."""

    def __init__(self, token=""):
        self.sock = socket.create_connection((HOST, PORT), timeout=30)
        self.lock = threading.Lock()
        self.refusals = queue.Queue()
        self.machine = None
        self.players = None
        self.commits = {}
        self.secrets = {}
        self.revealed = set()
        self.bad_reveal = False
        self.withhold = False
        self.underway = None
        self.closing = None
        self.rolls = 0
        self.token = None
        self.closed = threading.Event()
        self.send(hello(token=token))

    def send(self, data: bytes):
        with self.lock:
            self.sock.sendall(data)

    def run(self):
        try:
            while True:
                reply = read_frame(self.sock)
                if reply is None:
                    break
                self.take(reply)
        except (OSError, ValueError):
            pass
        self.closed.set()

    def take(self, m):
        kind = m["type"]
        if kind == "welcome":
            self.machine = m["machine"]
            self.token = m["token"]
            self.underway = m.get("underway", False)
        elif kind == "closing":
            self.closing = m["reason"]
        elif kind == "seats":
            playing = [s for n, s in enumerate(m["seats"]) if seat_plays(n, m["players"])]
            self.players = sorted({s["machine"] for s in playing if s["machine"] >= 0})
        elif kind == "refused":
            self.refusals.put(m["reason"])
        elif kind == "commit":
            roll = m["roll"]
            die_round = m["round"]
            self.commits.setdefault(roll, set()).add(m["machine"])
            if roll not in self.secrets:
                self.secrets[roll] = os.urandom(32)
                self.commits[roll].add(self.machine)
                self.send(message(type="commit", roll=roll, machine=self.machine,
                                  commitment=commitment(roll, self.machine, self.secrets[roll]),
                                  round=die_round))
            if (self.commits[roll] >= set(self.players) and roll not in self.revealed
                    and not self.withhold):
                self.revealed.add(roll)
                self.rolls += 1
                if self.bad_reveal:
                    self.bad_reveal = False
                    self.send(message(type="reveal", roll=roll, machine=self.machine,
                                      secret=os.urandom(32).hex(), round=die_round))
                self.send(message(type="reveal", roll=roll, machine=self.machine,
                                  secret=self.secrets[roll].hex(), round=die_round))

    def refusal(self):
        return self.refusals.get(timeout=10)


def check(what, reason, expected):
    ok = reason is not None and any(word in reason for word in expected)
    print(f"{'ok' if ok else 'FAIL'}: {what}: {reason!r}")
    return ok


def seated():
    """A seat taken and five rolls played at it, or None (said) when the games did not begin."""
    seat = Seat()
    threading.Thread(target=seat.run, daemon=True).start()
    deadline = time.monotonic() + 20
    while seat.rolls < 5 and time.monotonic() < deadline:
        time.sleep(0.05)
    if seat.rolls < 5:
        print("FAIL: the games did not begin")
        return None
    return seat


def withholding():
    """Keeps its reveals back once the games are under way, then joins again."""
    seat = seated()
    if seat is None:
        return 1
    seat.withhold = True
    seat.closed.wait(30)
    results = [check("a reveal kept back", seat.closing, ("waiting too long",))]
    back = Seat(token=seat.token)
    threading.Thread(target=back.run, daemon=True).start()
    deadline = time.monotonic() + 20
    while back.rolls < 5 and not back.closed.is_set() and time.monotonic() < deadline:
        time.sleep(0.05)
    results.append(check("joining again", "back to the games under way"
                         if back.underway and back.rolls >= 5 else None, ("under way",)))
    back.closed.wait(120)
    return 0 if all(results) else 1


def main():
    if WITHHOLD:
        return withholding()
    seat = seated()
    if seat is None:
        return 1
    results = []
    inputs = [
        ("an illegal pick", dict(seat=2, input=dict(kind="pick", marble=10)),
         ("not waiting", "not that seat's turn", "cannot move")),
        ("a pick for another's seat", dict(seat=0, input=dict(kind="pick", marble=0)),
         ("another machine",)),
        ("an input out of turn", dict(seat=2, input=dict(kind="roll")),
         ("not that seat's turn", "not waiting")),
        ("a new game from a guest", dict(seat=-1, input=dict(
            kind="new", options=dict(players=2, names=["a", "b", "c", "d"], humans=[0] * 4,
                                     skills=[1] * 4, colours=[0, 1, 2, 3]))),
         ("Only the host",)),
    ]
    for what, request, expected in inputs:
        seat.send(message(type="request", **request))
        results.append(check(what, seat.refusal(), expected))
    seat.bad_reveal = True
    results.append(check("a reveal that does not match", seat.refusal(), ("does not match",)))
    first = min(seat.secrets)
    seat.send(message(type="reveal", roll=first, machine=seat.machine,
                      secret=seat.secrets[first].hex(), round=0))
    results.append(check("a reveal of a roll played already", seat.refusal(),
                         ("earlier die round",)))
    seat.send(frame(b"this is not a message"))
    results.append(check("text that is not a message", seat.refusal(), ("not a message",)))

    rolls = seat.rolls
    results.append(check("a frame over the size limit",
                         closing_reason(struct.pack(">I", MAX_MESSAGE + 1) + b"x" * 64),
                         ("too large",)))
    results.append(check("a wrong version", closing_reason(hello(version=VERSION + 1, seats=())),
                         ("another version",)))
    results.append(check("a wrong code", closing_reason(hello(code="WRONG9", seats=())),
                         ("code",)))
    results.append(check("a handshake never made", closing_reason(b""), ("too long",)))

    flood = []
    for _ in range(30):
        try:
            flood.append(socket.create_connection((HOST, PORT), timeout=10))
        except OSError:
            break
    # The host holds only a few connections without a handshake from one address: it lets the
    # oldest go as new ones come, and the last few at their handshake deadline; each is told why.
    let_go = 0
    for sock in flood:
        try:
            sock.settimeout(8)
            reply = read_frame(sock)
            if reply is not None and "too long" in reply.get("reason", ""):
                let_go += 1
        except (OSError, ValueError):
            pass
        sock.close()
    print(f"{'ok' if flood and let_go == len(flood) else 'FAIL'}: a flood of {len(flood)} "
          f"connections: {let_go} let go")
    results.append(bool(flood) and let_go == len(flood))

    results.append(check("the game goes on", f"{seat.rolls - rolls} more rolls"
                         if seat.rolls > rolls or seat.closed.is_set() else None, ("rolls",)))
    seat.closed.wait(120)
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main())
