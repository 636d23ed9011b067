# SPDX-License-Identifier: GPL-3.0-or-later
"""playerserver.py URL PROJECT [SWITCH]: checks the launcher's player server at page address URL over
the wire, PROJECT being the file of the first project chosen (row 0): HEAD answers the head
alone; the project is served whole; a wrong token, a foreign Host and POST get their
statuses; 16 connections that never finish their request fill the server, a 17th is closed
unanswered at once, the stalled ones are dropped within the server's patience, and then it
answers again, with the choice a key press made meanwhile (SWITCH, a shell command;
"xdotool key Down", to the focused launcher, when none is given): the second project,
"Colores" in the demo folder. Exits non-zero with a message otherwise."""
import json, socket, sys, time, subprocess
from urllib.parse import urlsplit

url, project = sys.argv[1], sys.argv[2]
switch = sys.argv[3] if len(sys.argv) > 3 else "xdotool key Down"
parts = urlsplit(url)
port, base = parts.port, parts.path

def exchange(request, timeout=5):
    with socket.create_connection(("127.0.0.1", port), timeout=timeout) as s:
        s.sendall(request.encode())
        data = b""
        while chunk := s.recv(65536):
            data += chunk
    head, _, body = data.partition(b"\r\n\r\n")
    return head.decode(), body

def get(path, host=f"127.0.0.1:{port}", method="GET"):
    return exchange(f"{method} {path} HTTP/1.1\r\nHost: {host}\r\n\r\n")

def closed_unanswered(s):
    """The server closed S without a byte of answer: an end, or a reset when it closed with
    the request unread."""
    try:
        return s.recv(100) == b""
    except ConnectionResetError:
        return True

def status(head):
    return int(head.split(" ")[1])

def check(what, holds):
    if not holds:
        sys.exit(f"FAIL: {what}")

head, body = get(base + "proyecto/0.jclic.zip")
check("the project is served whole", status(head) == 200 and body == open(project, "rb").read())
head, body = get(base + "proyecto/0.jclic.zip", method="HEAD")
check("HEAD has the head alone", status(head) == 200 and body == b""
      and f"Content-Length: {len(open(project, 'rb').read())}" in head)
check("a wrong token is 404", status(get("/" + "0" * 32 + "/")[0]) == 404)
check("a foreign Host is 421", status(get(base, host=f"quintavo.example:{port}")[0]) == 421)
check("POST is 405", status(get(base, method="POST")[0]) == 405)

# Sixteen connections that send half a request and stop.
stalled = []
opened = time.monotonic()
for _ in range(16):
    s = socket.create_connection(("127.0.0.1", port), timeout=30)
    s.sendall(f"GET {base} HTTP/1.1\r\n".encode())
    stalled.append(s)
time.sleep(0.5)  # the server's listening thread takes them in
extra = socket.create_connection(("127.0.0.1", port), timeout=5)
extra.sendall(f"GET {base}eleccion.json HTTP/1.1\r\nHost: 127.0.0.1:{port}\r\n\r\n".encode())
check("a 17th connection is closed unanswered", closed_unanswered(extra))
extra.close()

subprocess.run(switch, shell=True, check=True)
for s in stalled:
    check("a stalled connection gets no answer", closed_unanswered(s))
waited = time.monotonic() - opened
check(f"stalled connections dropped after {waited:.1f} s", 9 <= waited <= 30)
head, body = get(base + "eleccion.json")
check("the server answers again", status(head) == 200)
# The launcher takes the key press in its own time; on a loaded machine, or where the
# shell's opening of the first page still holds the start thread (Wine), that can come
# after the stalled connections are dropped. The page polls; so does this.
deadline = time.monotonic() + 40
choice = json.loads(body)
while choice["numero"] != 2 and time.monotonic() < deadline:
    time.sleep(0.25)
    head, body = get(base + "eleccion.json")
    choice = json.loads(body)
check(f"the server answers with the choice made meanwhile: {choice}",
      status(head) == 200 and choice["numero"] == 2 and choice["titulo"] == "Colores")
print(f"stalled connections dropped after {waited:.1f} s")
