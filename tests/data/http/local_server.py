#!/usr/bin/env python3
"""A small HTTP(S) server for the request tests, on 127.0.0.1 only.

It prints its port on the first line of standard output, then serves until standard input
closes or its lifetime runs out, whichever comes first. Paths:

  /echo            the request as JSON: method, path, query, headers, form fields, files
  /status/NNN      answers status NNN with the body "status NNN"
  /body?text=T     answers T as it is (also /body/anything?text=T)
  /flaky/ID?fail=N answers 503 to the first N requests of that ID, then "ok"
  /redirect?to=U   answers 302 to U
  /hang            answers nothing until the server stops
  /cut             promises 100 bytes, sends 10 and closes
  /huge            an endless body
  /files/NAME      the file NAME of the folder given with --files
  /log             the paths requested so far (not counting /log), one a line
  /last            the answer of the last /echo
"""
import argparse
import email.parser
import email.policy
import json
import os
import ssl
import sys
import threading
import time
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

log = []
last_echo = [b""]
flaky = {}
lock = threading.Lock()
stopping = threading.Event()
files_folder = None


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def send_body(self, status, body, content_type="text/plain; charset=utf-8"):
        if isinstance(body, str):
            body = body.encode("utf-8")
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def read_body(self):
        length = int(self.headers.get("Content-Length") or 0)
        return self.rfile.read(length) if length > 0 else b""

    def handle_any(self):
        url = urllib.parse.urlsplit(self.path)
        query = urllib.parse.parse_qs(url.query, keep_blank_values=True)
        path = url.path
        body = self.read_body()
        if path != "/log":
            with lock:
                log.append(self.path)
        if path == "/echo":
            fields, uploads = {}, {}
            kind = self.headers.get("Content-Type", "")
            if kind.startswith("application/x-www-form-urlencoded"):
                for name, value in urllib.parse.parse_qsl(body.decode("utf-8"), keep_blank_values=True):
                    fields.setdefault(name, []).append(value)
            elif kind.startswith("multipart/form-data"):
                message = email.parser.BytesParser(policy=email.policy.HTTP).parsebytes(
                    b"Content-Type: " + kind.encode() + b"\r\n\r\n" + body)
                for part in message.iter_parts():
                    name = part.get_param("name", header="content-disposition")
                    data = part.get_payload(decode=True) or b""
                    if part.get_filename():
                        uploads[name] = {"filename": part.get_filename(), "type": part.get_content_type(),
                                         "size": len(data)}
                    else:
                        fields.setdefault(name, []).append(data.decode("utf-8"))
            answer = json.dumps({
                "method": self.command, "path": path, "query": url.query,
                "headers": {k.lower(): v for k, v in self.headers.items()},
                "fields": fields, "files": uploads, "body": body.decode("utf-8", "replace"),
            }).encode("utf-8")
            with lock:
                last_echo[0] = answer
            self.send_body(200, answer, "application/json")
        elif path.startswith("/status/"):
            code = int(path.split("/")[2])
            self.send_body(code, "status %d" % code)
        elif path.startswith("/body"):
            self.send_body(200, query.get("text", [""])[0])
        elif path.startswith("/flaky/"):
            key = path.split("/")[2]
            with lock:
                flaky[key] = flaky.get(key, 0) + 1
                count = flaky[key]
            if count <= int(query.get("fail", ["1"])[0]):
                self.send_body(503, "busy")
            else:
                self.send_body(200, "ok")
        elif path == "/redirect":
            self.send_response(302)
            self.send_header("Location", query["to"][0])
            self.send_header("Content-Length", "0")
            self.end_headers()
        elif path == "/hang":
            stopping.wait(60)
        elif path == "/cut":
            self.send_response(200)
            self.send_header("Content-Length", "100")
            self.end_headers()
            self.wfile.write(b"0123456789")
            self.wfile.flush()
            self.close_connection = True
        elif path == "/huge":
            self.send_response(200)
            self.end_headers()
            chunk = b"x" * 65536
            try:
                while not stopping.is_set():
                    self.wfile.write(chunk)
            except OSError:
                pass
            self.close_connection = True
        elif path.startswith("/files/") and files_folder:
            name = os.path.basename(urllib.parse.unquote(path[len("/files/"):]))
            target = os.path.join(files_folder, name)
            if os.path.isfile(target):
                with open(target, "rb") as f:
                    self.send_body(200, f.read(), "application/octet-stream")
            else:
                self.send_body(404, "no such file")
        elif path == "/last":
            with lock:
                self.send_body(200, last_echo[0], "application/json")
        elif path == "/log":
            with lock:
                self.send_body(200, "\n".join(log))
        else:
            self.send_body(404, "no such path")

    do_GET = handle_any
    do_POST = handle_any


def main():
    global files_folder
    parser = argparse.ArgumentParser()
    parser.add_argument("--cert")
    parser.add_argument("--key")
    parser.add_argument("--files")
    parser.add_argument("--lifetime", type=float, default=120)
    args = parser.parse_args()
    files_folder = args.files

    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    if args.cert:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(args.cert, args.key)
        server.socket = context.wrap_socket(server.socket, server_side=True)
    print(server.server_address[1], flush=True)

    def watch_stdin():
        sys.stdin.read()
        stopping.set()

    threading.Thread(target=watch_stdin, daemon=True).start()
    threading.Thread(target=server.serve_forever, daemon=True).start()
    stopping.wait(args.lifetime)
    stopping.set()
    server.shutdown()


if __name__ == "__main__":
    main()
