#!/usr/bin/env python3
"""A download server for the update tests, on loopback.

Serves the files of a folder under /files/. /hop/<n>/<name> redirects n times before the file;
/short/<name> announces the whole length and sends half. Every file carries a fixed
Last-Modified date. Prints the port, then serves until stdin closes.
"""
import http.server
import os
import sys
import threading

FOLDER = sys.argv[1]
LAST_MODIFIED = "Tue, 20 Sep 2011 03:04:05 GMT"


class Handler(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def send_file(self, name, short=False):
        path = os.path.join(FOLDER, name)
        if "/" in name or not os.path.isfile(path):
            self.send_error(404)
            return
        with open(path, "rb") as f:
            body = f.read()
        self.send_response(200)
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Last-Modified", LAST_MODIFIED)
        self.end_headers()
        self.wfile.write(body[: len(body) // 2] if short else body)
        if short:
            self.wfile.flush()
            self.close_connection = True

    def do_GET(self):
        parts = self.path.split("/")
        if parts[1] == "files" and len(parts) == 3:
            self.send_file(parts[2])
        elif parts[1] == "short" and len(parts) == 3:
            self.send_file(parts[2], short=True)
        elif parts[1] == "hop" and len(parts) == 4:
            left = int(parts[2])
            target = "/files/" + parts[3] if left <= 1 else "/hop/%d/%s" % (left - 1, parts[3])
            self.send_response(302)
            self.send_header("Location", target)
            self.send_header("Content-Length", "0")
            self.end_headers()
        else:
            self.send_error(404)


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
threading.Thread(target=server.serve_forever, daemon=True).start()
print(server.server_address[1], flush=True)
sys.stdin.read()
server.shutdown()
