#!/usr/bin/env python3
"""A UDP relay between games and a room server that makes the link bad on purpose.

Every datagram, in both directions, is held for the delay plus or minus the jitter (so some overtake
others) and a share of them is dropped. Each game gets its own socket towards the server, so the server
sees one peer a game as it would without the relay. The randomness is seeded: a run can be repeated.
It prints the port it listens on and, when stopped, what it forwarded and dropped.
"""

import argparse
import heapq
import random
import select
import signal
import socket
import sys
import time


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--server", required=True, help="HOST:PORT of the room server")
    ap.add_argument("--listen", default="127.0.0.1", help="address the games send to")
    ap.add_argument("--delay-ms", type=float, default=100)
    ap.add_argument("--jitter-ms", type=float, default=30)
    ap.add_argument("--loss", type=float, default=0.05)
    ap.add_argument("--seed", type=int, default=1)
    args = ap.parse_args()

    host, port = args.server.rsplit(":", 1)
    server = (host, int(port))
    rng = random.Random(args.seed)

    games = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    games.bind((args.listen, 0))
    print(games.getsockname()[1], flush=True)

    upstream = {}  # game address -> its socket towards the server
    game_of = {}  # that socket -> the game address
    queue = []  # (due, order, socket, datagram, destination)
    order = 0
    counts = {"forwarded": 0, "dropped": 0}
    running = True

    def stop(*_):
        nonlocal running
        running = False

    signal.signal(signal.SIGTERM, stop)
    signal.signal(signal.SIGINT, stop)

    def later(sock, data, to):
        nonlocal order
        if rng.random() < args.loss:
            counts["dropped"] += 1
            return
        delay = args.delay_ms + rng.uniform(-args.jitter_ms, args.jitter_ms)
        order += 1
        heapq.heappush(queue, (time.monotonic() + max(0.0, delay) / 1000, order, sock, data, to))

    while running:
        now = time.monotonic()
        while queue and queue[0][0] <= now:
            _, _, sock, data, to = heapq.heappop(queue)
            try:
                sock.sendto(data, to)
                counts["forwarded"] += 1
            except OSError:
                counts["dropped"] += 1
        timeout = max(0.0, queue[0][0] - now) if queue else 0.05
        try:
            ready, _, _ = select.select([games] + list(game_of), [], [], min(timeout, 0.05))
        except InterruptedError:
            continue
        for sock in ready:
            try:
                data, source = sock.recvfrom(65536)
            except OSError:
                continue
            if sock is games:
                up = upstream.get(source)
                if up is None:
                    up = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
                    up.bind((args.listen, 0))
                    upstream[source] = up
                    game_of[up] = source
                later(up, data, server)
            else:
                later(games, data, game_of[sock])
    print("relay: forwarded {forwarded}, dropped {dropped}".format(**counts), file=sys.stderr, flush=True)


if __name__ == "__main__":
    main()
