#!/usr/bin/env python3
"""A stand-in for the maker's web service, on loopback, for the services and end-to-end tests.

It deciphers each request (DES-ECB under the payload key, hexadecimal text in a form field
"code"), checks the envelope, records what arrived and answers as the service does: an
enciphered JSON document that echoes the request's time token enciphered under the time key.
Its cipher is written here from the standard, apart from the program's own code.

Tests steer it with POST /control (a JSON object of answer settings and a "fault" to stage),
read what arrived with GET /requests and clear both with POST /reset. A few plain endpoints
(/echo, /redirect/N, /empty, /slow, /gzip, /large) serve the HTTP client's tests.
"""
import argparse
import gzip
import zlib
import hashlib
import json
import os
import ssl
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import parse_qs, urlparse

from cryptography.hazmat.primitives.ciphers import Cipher, modes

try:  # newer releases keep the old ciphers apart
    from cryptography.hazmat.decrepit.ciphers.algorithms import TripleDES
except ImportError:
    from cryptography.hazmat.primitives.ciphers.algorithms import TripleDES


def des_ecb(key, data, decrypt):
    # Three equal keys make triple DES single DES.
    key = (key.encode("latin-1") + b"\0" * 8)[:8]
    cipher = Cipher(TripleDES(key * 3), modes.ECB())
    worker = cipher.decryptor() if decrypt else cipher.encryptor()
    return worker.update(data) + worker.finalize()


def encipher_hex(key, text):
    data = text if isinstance(text, bytes) else text.encode("utf-8")
    data += b"\0" * (-len(data) % 8)
    return des_ecb(key, data, False).hex().upper()


def decipher_hex(key, hex_text):
    data = bytes.fromhex(hex_text[: len(hex_text) // 2 * 2])
    data += b"\0" * (-len(data) % 8)
    plain = des_ecb(key, data, True)
    return b"".join(plain[i:i + 8].split(b"\0", 1)[0] for i in range(0, len(plain), 8))


def compact_json(document):
    """The program's writer: no blanks, members by name, one line end."""
    return json.dumps(document, separators=(",", ":"), sort_keys=True, ensure_ascii=False) + "\n"


def load_keys(path):
    keys = {}
    with open(path, encoding="ascii") as file:
        for line in file:
            line = line.rstrip("\r\n")
            if line and not line.startswith("#") and "=" in line:
                name, value = line.split("=", 1)
                keys[name] = value
    return keys


CALLS = {
    "/api/cmd2976e02e": "update",
    "/api/pmde3zx8w5k": "params",
    "/api/logmail/verifier_add": "usage",
    "/api/logmail/errorlog": "errorlog",
}
DEFAULT_SETTINGS = {
    "status": "0",
    "updateurl": "http://127.0.0.1/download/dapplin-setup.exe",
    "version": "6.0.2.0",
    "params": "1,1,15,1",
    "fault": "",
    "delay": 0,
}


class State:
    def __init__(self, keys):
        self.keys = keys
        self.lock = threading.Lock()
        self.reset()

    def reset(self):
        with self.lock:
            self.settings = dict(DEFAULT_SETTINGS)
            self.requests = []


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    state = None

    def log_message(self, format, *args):
        pass

    def send_body(self, status, body, content_type="text/plain", extra_headers=()):
        data = body.encode("utf-8") if isinstance(body, str) else body
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(data)))
        for name, value in extra_headers:
            self.send_header(name, value)
        self.end_headers()
        self.wfile.write(data)

    def read_body(self):
        length = int(self.headers.get("Content-Length", "0"))
        return self.rfile.read(length) if length else b""

    def do_GET(self):
        self.route(b"")

    def do_POST(self):
        self.route(self.read_body())

    def route(self, body):
        path = urlparse(self.path).path
        query = parse_qs(urlparse(self.path).query)
        state = self.state
        if path == "/control":
            with state.lock:
                state.settings.update(json.loads(body or b"{}"))
            return self.send_body(200, "ok")
        if path == "/reset":
            state.reset()
            return self.send_body(200, "ok")
        if path == "/requests":
            with state.lock:
                return self.send_body(200, json.dumps(state.requests), "application/json")
        if path == "/echo":
            return self.echo(body)
        if path.startswith("/redirect/"):
            left = int(path.rsplit("/", 1)[1])
            target = "/echo" if left <= 1 else "/redirect/%d" % (left - 1)
            return self.send_body(302, "", extra_headers=[("Location", target), ("X-Hop", str(left))])
        if path == "/empty":
            return self.send_body(200, "", extra_headers=[("X-Empty", "yes")])
        if path == "/slow":
            start = time.time()
            time.sleep(float(query.get("s", ["0.5"])[0]))
            return self.send_body(200, json.dumps({"start": start, "end": time.time()}))
        if path == "/gzip":
            return self.compressed(b"compressed text", query.get("encoding", ["gzip"])[0])
        if path == "/large":
            data = b"x" * int(float(query.get("mb", ["1"])[0]) * 1024 * 1024)
            if "encoding" in query:
                return self.compressed(data, query["encoding"][0])
            return self.send_body(200, data)
        if path in CALLS:
            return self.service_call(CALLS[path], body)
        self.send_body(404, "404 Not Found")

    def compressed(self, data, encoding):
        """Compressed only when the client offered the encoding."""
        if encoding not in self.headers.get("Accept-Encoding", ""):
            return self.send_body(200, data)
        packed = gzip.compress(data) if encoding == "gzip" else zlib.compress(data)
        self.send_body(200, packed, extra_headers=[("Content-Encoding", encoding)])

    def echo(self, body):
        answer = {
            "method": self.command,
            "headers": [[name, value] for name, value in self.headers.items()],
            "body": body.decode("latin-1"),
        }
        self.send_body(200, json.dumps(answer), "application/json")

    def service_call(self, call, body):
        state = self.state
        keys = state.keys
        form = parse_qs(body.decode("ascii", "replace"), keep_blank_values=True)
        code = form.get("code", [""])[0]
        plain = decipher_hex(keys["payload_key"], code)
        record = {"call": call, "raw": body.decode("latin-1"), "plain": plain.decode("utf-8", "replace"),
                  "content_type": self.headers.get("Content-Type", ""), "problems": []}
        try:
            document = json.loads(plain)
        except ValueError:
            document = {}
            record["problems"].append("not JSON")
        record["document"] = document
        record["problems"] += envelope_problems(document, call)
        with state.lock:
            settings = dict(state.settings)
            state.requests.append(record)
        if settings["delay"]:
            time.sleep(settings["delay"])
        if call in ("usage", "errorlog"):
            return self.send_body(200, encipher_hex(keys["payload_key"], compact_json({"result": "ok"})))
        self.answer(call, document.get("time", ""), settings)

    def answer(self, call, token, settings):
        keys = self.state.keys
        fault = settings["fault"]
        if fault == "http_404":
            return self.send_body(404, "404 Not Found")
        if fault == "bare_404":
            return self.send_body(200, "404")
        if fault == "empty":
            return self.send_body(200, "")
        if fault == "reset":
            self.close_connection = True
            return self.connection.shutdown(2)
        if fault == "wrong_time":
            token = hashlib.md5(b"another request").hexdigest().upper()
        time_value = encipher_hex(keys["time_key"], token)
        if call == "update":
            answer = {"status": settings["status"], "updateurl": settings["updateurl"],
                      "version": settings["version"], "time": time_value}
        else:
            answer = {"params": settings["params"], "time": time_value}
        if fault == "missing_updateurl":
            del answer["updateurl"]
        if fault == "status_number":
            answer["status"] = 1
        if fault == "updateurl_number":
            answer["updateurl"] = 7
        if fault == "params_array":
            answer["params"] = [1, 2]
        text = compact_json(answer)
        if fault == "deep_nesting":  # past any reader's nesting limit
            text = text[:-2] + ',"x":' + "[" * 5000 + "]" * 5000 + "}\n"
        if fault == "not_json":
            text = '"status" "params" "time" "updateurl" "version" not a document'
        if fault == "top_level_array":
            text = json.dumps([answer, '"time"', '"status"', '"params"'])
        key = keys["spare_key"] if fault == "wrong_key" else keys["payload_key"]
        status = 500 if fault == "status_500" else 200
        self.send_body(status, encipher_hex(key, text))


def envelope_problems(document, call):
    problems = []
    token = document.get("time")
    if not (isinstance(token, str) and len(token) == 32 and all(c in "0123456789ABCDEF" for c in token)):
        problems.append("time is not an upper-case MD5 text")
    if document.get("version") != "6.0.1.1":
        problems.append("version")
    if document.get("appid") != 102 or isinstance(document.get("appid"), bool):
        problems.append("appid")
    if not isinstance(document.get("os"), str):
        problems.append("os")
    expected = {"update": {"debug"}, "params": set(), "errorlog": {"memo"},
                "usage": {"type", "count_total", "count_valid", "count_invalid", "timeused"}}[call]
    extra = set(document) - {"time", "version", "appid", "os"}
    if extra != expected:
        problems.append("members %s" % sorted(extra))
    return problems


class Server(ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        # The client's own abort (a refused body, a cancelled request) is no fault of the stand-in.
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, client_address)


def serve(server):
    threading.Thread(target=server.serve_forever, daemon=True).start()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--keys", required=True)
    parser.add_argument("--cert", required=True)
    parser.add_argument("--key", required=True)
    parser.add_argument("--ports", required=True, help="file that receives 'http_port tls_port'")
    parser.add_argument("--address", default="127.0.0.1")
    parser.add_argument("--tls-port", type=int, default=0, help="HTTPS port; any free one by default")
    options = parser.parse_args()

    Handler.state = State(load_keys(options.keys))
    plain = Server((options.address, 0), Handler)
    secure = Server((options.address, options.tls_port), Handler)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(options.cert, options.key)
    secure.socket = context.wrap_socket(secure.socket, server_side=True)
    for server in (plain, secure):
        serve(server)
    temporary = options.ports + ".part"
    with open(temporary, "w") as file:
        file.write("%d %d\n" % (plain.server_address[1], secure.server_address[1]))
    os.replace(temporary, options.ports)
    # Ends with the script that started it, even when that one was killed outright.
    parent = os.getppid()
    while os.getppid() == parent:
        time.sleep(0.5)


if __name__ == "__main__":
    sys.exit(main())
