#!/usr/bin/env python3
"""A code server on loopback for the redemption-code scenario: GIFT5 is worth reward kind 5, SILENT is
never answered, anything else is an error. Prints its port, then serves until it is stopped."""
import http.server
import socketserver
import sys
import threading
import urllib.parse

CODES = {"GIFT5": "5"}


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        url = urllib.parse.urlsplit(self.path)
        code = urllib.parse.parse_qs(url.query).get("keycode", [""])[0]
        if url.path != "/FileServerTest/servlet/requestActiveCode":
            self.send_error(404)
            return
        if code == "SILENT":
            threading.Event().wait(60)  # the client gives up first
            return
        body = CODES.get(code, "error").encode()
        self.send_response(200)
        self.send_header("Content-Type", "text/plain")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *args):
        pass


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True


server = Server(("127.0.0.1", 0), Handler)
print(server.server_address[1], flush=True)
sys.stdout.close()
server.serve_forever()
