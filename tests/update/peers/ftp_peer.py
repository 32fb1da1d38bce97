#!/usr/bin/env python3
"""An FTP server for the update tests, on loopback: one user with a password, reading a folder.

Arguments: folder, user, password. Prints the port, then serves until stdin closes.
"""
import os
import sys
import threading

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

folder, user, password = sys.argv[1:4]
authorizer = DummyAuthorizer()
authorizer.add_user(user, password, folder, perm="elr")
handler = FTPHandler
handler.authorizer = authorizer
handler.passive_ports = None
server = FTPServer(("127.0.0.1", 0), handler)
print(server.address[1], flush=True)


def end_when_stdin_closes():
    sys.stdin.read()
    os._exit(0)


threading.Thread(target=end_when_stdin_closes, daemon=True).start()
server.serve_forever(handle_exit=False)
