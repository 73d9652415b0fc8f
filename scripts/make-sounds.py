#!/usr/bin/env python3
"""Renders the game's voice lines, effects and music tracks as OGG Vorbis.

Run through scripts/make-sounds, which checks the tools first. Every clip is
built from espeak-ng speech and sox synthesis only; nothing is downloaded.
The output is deterministic (sox -R), so a rerun only changes files whose
recipe changed.
"""

import math
import pathlib
import shutil
import subprocess
import sys
import tempfile

VOICE_RATE = 22050
MUSIC_RATE = 44100
VOICE_QUALITY = 3
MUSIC_QUALITY = 2

# Host voice: the plain (northern) Vietnamese voice, a little slower and lower
# than espeak-ng's default; the rules are read slowest. The advisors get a
# second voice so they do not sound like the host.
HOST = {"voice": "vi", "speed": 158, "pitch": 42}
HOST_SLOW = {"voice": "vi", "speed": 154, "pitch": 42}
HOST_QUICK = {"voice": "vi", "speed": 165, "pitch": 42}
ADVISOR = {"voice": "vi+f3", "speed": 170, "pitch": 48}

# Words the Vietnamese voice would otherwise read with English rules.
PRONOUNCE = {"video": "vi đê ô"}

LETTERS = ["a", "b", "c", "d"]

QUESTION_LINES = [
    "Chúng ta bắt đầu nhé. Câu hỏi số một.",
    "Tiếp theo, câu hỏi số hai.",
    "Và đây là câu hỏi số ba.",
    "Mời bạn đến với câu hỏi số bốn.",
    "Câu hỏi số năm.",
    "Chúng ta tiếp tục với câu hỏi số sáu.",
    "Tiếp theo, câu hỏi số bảy.",
    "Và bây giờ là câu hỏi số tám.",
    "Mời bạn đến với câu hỏi số chín.",
    "Câu hỏi số mười.",
    "Chúng ta đến với câu hỏi số mười một.",
    "Tiếp theo, câu hỏi số mười hai.",
    "Và đây là câu hỏi số mười ba.",
    "Chỉ còn hai câu nữa thôi. Câu hỏi số mười bốn.",
    "Câu hỏi số mười lăm.",
]

GIVE_ANSWER_LINES = [
    "Hãy cùng xem đáp án nhé...",
    "Và câu trả lời đúng là...",
    "Hồi hộp quá! Kết quả là...",
]

RULES = (
    "Chào mừng bạn đến với Đỉnh Tri Thức. Luật chơi rất đơn giản. "
    "Bạn sẽ lần lượt trả lời mười lăm câu hỏi. Mỗi câu có bốn phương án A, B, C, D, "
    "và chỉ có một đáp án đúng. "
    "Với mỗi câu hỏi, bạn có ba mươi giây để suy nghĩ. "
    "Điểm của bạn được tính từ số giây còn lại khi bạn trả lời đúng: "
    "trả lời càng nhanh, điểm càng cao, và câu hỏi càng về sau thì điểm thưởng càng lớn. "
    "Các câu hỏi số năm, số mười và số mười lăm là những cột mốc quan trọng. "
    "Trên hành trình, bạn có bốn quyền trợ giúp, mỗi quyền chỉ dùng được một lần. "
    "Một, năm mươi năm mươi: hai phương án sai sẽ được loại bỏ. "
    "Hai, gọi điện cho người thân. "
    "Ba, hỏi ý kiến khán giả trong trường quay. "
    "Và bốn, tổ tư vấn tại chỗ, được mở từ câu hỏi số sáu. "
    "Nếu trả lời sai hoặc hết thời gian, bạn có một cơ hội hồi sinh duy nhất "
    "bằng cách xem một đoạn video, để tiếp tục trả lời câu hỏi đó. "
    "Hãy trả lời đúng cả mười lăm câu hỏi để chinh phục đỉnh cao tri thức. "
    "Chúc bạn may mắn!"
)


class Studio:
    """Scratch files and the sox/espeak-ng calls that fill them."""

    def __init__(self, scratch):
        self.scratch = pathlib.Path(scratch)
        self.count = 0

    def path(self, stem="t"):
        self.count += 1
        return str(self.scratch / f"{stem}{self.count:05d}.wav")

    @staticmethod
    def run(args):
        done = subprocess.run(args, capture_output=True, text=True)
        if done.returncode != 0 or "clipped" in done.stderr:
            sys.exit(f"failed: {' '.join(args)}\n{done.stderr}")

    def sox(self, *args):
        self.run(["sox", "-R", "-V2", *map(str, args)])

    def synth(self, dur, parts, rate, channels=1, effects=()):
        out = self.path("s")
        self.sox("-n", "-r", rate, "-c", channels, "-b", 16, out,
                 "synth", dur, *parts, "vol", 0.5, *effects)
        return out

    def silence(self, dur, rate, channels=1):
        out = self.path("z")
        self.sox("-n", "-r", rate, "-c", channels, "-b", 16, out, "trim", 0, dur)
        return out

    def apply(self, src, effects):
        out = self.path("e")
        self.sox(src, out, *effects)
        return out

    def mix(self, layers):
        """layers: (file, start seconds, gain); all of one rate and channel count."""
        args = []
        for src, start, gain in layers:
            placed = self.apply(src, ["pad", f"{start:.4f}"]) if start > 0 else src
            args += ["-v", f"{gain:.4f}", placed]
        out = self.path("m")
        if len(layers) == 1:
            self.sox(*args, out)
        else:
            self.sox("-m", *args, out)
        return out

    def concat(self, files):
        out = self.path("c")
        self.sox(*files, out)
        return out

    def speak(self, text, voice="vi", speed=158, pitch=42):
        raw = self.path("v")
        for word, said in PRONOUNCE.items():
            text = text.replace(word, said)
        self.run(["espeak-ng", "-v", voice, "-s", str(speed), "-p", str(pitch),
                  "-a", "120", "-g", "1", "-w", raw, text])
        trim = ["silence", 1, 0.02, "0.4%", "reverse", "silence", 1, 0.02, "0.4%", "reverse"]
        # Soften the synthetic buzz, add a little warmth and a small room.
        tone = ["highpass", 90, "lowpass", 6500, "equalizer", 250, "1.2q", 2,
                "equalizer", 3000, "1.5q", -2, "reverb", 22, 60, 35, 0, 8, -9]
        return self.apply(raw, [*trim, "norm", -10, "pad", 0.03, 0.1, *tone,
                                "rate", VOICE_RATE, "norm", -6])


def midi_hz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


# ---------------------------------------------------------------- effects


def decay(dur):
    """Effects for a struck tone synthesised 3 × dur long: about -20 dB a
    second (sox's log fade alone drops far faster), then a soft close at dur."""
    whole = 3 * dur
    return ["fade", "l", 0.004, whole, whole - 0.004,
            "trim", 0, dur, "fade", "q", 0, dur, 0.3 * dur]


def bell(st, freqs, dur, rate=VOICE_RATE):
    """Struck tones with an exponential-like decay, one file per chord."""
    parts = [st.synth(3 * dur, ["sine", f"{f:.2f}"], rate, effects=decay(dur))
             for f in freqs]
    upper = [st.synth(1.5 * dur, ["sine", f"{2.76 * f:.2f}"], rate, effects=decay(dur * 0.5))
             for f in freqs]
    g = 0.6 / len(freqs)
    return st.mix([(p, 0, g) for p in parts] + [(u, 0, g * 0.25) for u in upper])


def arpeggio(st, notes, step, dur, rate=VOICE_RATE):
    layers = [(bell(st, [midi_hz(n)], dur, rate), i * step, 0.9) for i, n in enumerate(notes)]
    return st.mix(layers)


def click(st):
    body = st.synth(0.05, ["sine", "2400-700"], VOICE_RATE,
                    effects=["fade", "l", 0.001, 0.05, 0.045])
    tick = st.synth(0.012, ["whitenoise"], VOICE_RATE,
                    effects=["highpass", 2500, "fade", "l", 0, 0.012, 0.011])
    return st.mix([(body, 0, 0.7), (tick, 0, 0.35)])


def coins(st):
    """A quick run of bright ticks, as of a counter rolling up."""
    layers = []
    for i in range(10):
        f = midi_hz(84 + (i % 2) * 7 + (i // 4) * 2)
        layers.append((bell(st, [f, f * 1.5], 0.18), i * 0.085, 0.8))
    layers.append((bell(st, [midi_hz(96), midi_hz(100), midi_hz(103)], 0.9), 0.9, 0.9))
    return st.mix(layers)


def success(st):
    run = arpeggio(st, [72, 76, 79, 84, 88], 0.07, 0.9)
    chord = bell(st, [midi_hz(n) for n in (72, 76, 79, 84)], 1.4)
    sparkle = st.synth(1.0, ["sine", "2600-4200"], VOICE_RATE,
                       effects=["tremolo", 14, 90, "fade", "q", 0.05, 1.0, 0.6])
    return st.mix([(run, 0, 0.9), (chord, 0.35, 0.8), (sparkle, 0.35, 0.06)])


def failure(st):
    layers = []
    for i, n in enumerate((67, 63, 60)):
        dur = 0.32 if i < 2 else 0.8
        f = midi_hz(n)
        tone = st.synth(dur, ["triangle", f"{f:.2f}:{f * 0.97:.2f}"], VOICE_RATE,
                        effects=["lowpass", 1800, "fade", "q", 0.01, dur, 0.12 if i < 2 else 0.5])
        layers.append((tone, i * 0.3, 0.7))
    return st.mix(layers)


def ring_burst(st, dur):
    """A handset bell: two close tones warbling at about 20 Hz."""
    a = st.synth(dur, ["sine", 1020], VOICE_RATE, effects=["tremolo", 20, 100])
    b = st.synth(dur, ["sine", 1270], VOICE_RATE, effects=["tremolo", 20, 100])
    return st.apply(st.mix([(a, 0, 0.5), (b, 0, 0.5)]),
                    ["fade", "q", 0.01, dur, 0.03])


def ring(st):
    return st.mix([(ring_burst(st, 0.4), 0, 0.6), (ring_burst(st, 0.4), 0.55, 0.6)])


def dial(st):
    """Key tones of a number being dialled, then two rings of the far end."""
    pairs = [(770, 1336), (697, 1209), (852, 1477), (941, 1336), (770, 1209), (697, 1477)]
    layers = []
    for i, (lo, hi) in enumerate(pairs):
        a = st.synth(0.09, ["sine", lo], VOICE_RATE)
        b = st.synth(0.09, ["sine", hi], VOICE_RATE)
        key = st.apply(st.mix([(a, 0, 0.5), (b, 0, 0.5)]), ["fade", "q", 0.005, 0.09, 0.005])
        layers.append((key, i * 0.14, 0.55))
    for start in (1.1, 2.6):
        a = st.synth(1.0, ["sine", 425], VOICE_RATE)
        b = st.synth(1.0, ["sine", 450], VOICE_RATE)
        tone = st.apply(st.mix([(a, 0, 0.5), (b, 0, 0.5)]), ["fade", "q", 0.02, 1.0, 0.02])
        layers.append((tone, start, 0.5))
    return st.mix(layers)


def brass(st, note, dur):
    f = midi_hz(note)
    saw = st.synth(dur, ["sawtooth", f"{f:.2f}"], VOICE_RATE)
    saw2 = st.synth(dur, ["sawtooth", f"{f * 1.004:.2f}"], VOICE_RATE)
    return st.apply(st.mix([(saw, 0, 0.4), (saw2, 0, 0.4)]),
                    ["lowpass", 2200, "lowpass", 3000, "fade", "q", 0.03, dur, min(0.25, dur / 2)])


def fanfare(st, notes, rate=VOICE_RATE):
    """notes: (midi notes of a chord, start, length)."""
    layers = []
    for chord, start, dur in notes:
        for n in chord:
            layers.append((brass(st, n, dur), start, 0.35 / len(chord) + 0.1))
    return st.apply(st.mix(layers), ["reverb", 40, 50, 60, 0, 10, -6])


def jingle_play(st):
    return fanfare(st, [((60,), 0.0, 0.18), ((64,), 0.18, 0.18), ((67,), 0.36, 0.18),
                        ((72,), 0.54, 0.3), ((67,), 0.9, 0.15), ((72, 76, 79), 1.05, 1.3)])


def jingle_over(st):
    return fanfare(st, [((67,), 0.0, 0.35), ((66,), 0.4, 0.35), ((65,), 0.8, 0.35),
                        ((52, 59, 64), 1.2, 1.6)])


def help_chime(st):
    rise = st.synth(0.6, ["sine", "600/2400"], VOICE_RATE,
                    effects=["fade", "q", 0.05, 0.6, 0.3])
    chord = bell(st, [midi_hz(n) for n in (79, 83, 86, 91)], 1.2)
    return st.mix([(rise, 0, 0.18), (chord, 0.45, 0.9)])


def whoosh(st, dur=0.7):
    noise = st.synth(dur, ["pinknoise"], VOICE_RATE,
                     effects=["sinc", "600-3500", "fade", "q", dur * 0.6, dur, dur * 0.4])
    return st.apply(noise, ["vol", 0.8])


def roll(st, dur):
    """A soft snare roll that swells, for the suspense before a verdict."""
    noise = st.synth(dur, ["pinknoise"], VOICE_RATE,
                     effects=["sinc", "180-2500", "tremolo", 17, 85,
                              "fade", "t", dur * 0.9, dur, 0.08])
    low = st.synth(dur, ["sine", 65], VOICE_RATE, effects=["fade", "t", dur * 0.8, dur, 0.1])
    return st.mix([(noise, 0, 0.5), (low, 0, 0.25)])


def sting_right(st):
    return bell(st, [midi_hz(n) for n in (72, 76, 79, 84)], 1.3)


def sting_wrong(st):
    a = st.synth(0.8, ["sawtooth", 98], VOICE_RATE)
    b = st.synth(0.8, ["sawtooth", 104], VOICE_RATE)
    return st.apply(st.mix([(a, 0, 0.5), (b, 0, 0.5)]),
                    ["lowpass", 700, "fade", "q", 0.01, 0.8, 0.5])


def buzzer(st):
    a = st.synth(0.7, ["square", 150], VOICE_RATE)
    b = st.synth(0.7, ["square", 157], VOICE_RATE)
    return st.apply(st.mix([(a, 0, 0.5), (b, 0, 0.5)]),
                    ["lowpass", 1200, "fade", "q", 0.01, 0.7, 0.15])


def boom(st):
    """A low drum hit with a bright tail, to mark a milestone."""
    drum = st.synth(1.2, ["sine", "110/45"], VOICE_RATE, effects=["fade", "l", 0.003, 1.2, 1.15])
    shine = bell(st, [midi_hz(n) for n in (69, 76, 81)], 1.0)
    return st.mix([(drum, 0, 0.9), (shine, 0.02, 0.5)])


def chime_in(st):
    return arpeggio(st, [79, 84], 0.1, 0.6)


# ----------------------------------------------------------------- music


def soft_note(st, kind, note, dur, pan, rate=MUSIC_RATE):
    """One note as a stereo file. pan: 0 left … 1 right."""
    f = midi_hz(note)
    left, right = 1.0 - 0.6 * pan, 0.4 + 0.6 * pan
    if kind == "pad":
        parts = ["triangle", f"{f:.3f}", "triangle", f"{f * 1.005:.3f}"]
        fx = ["lowpass", 1400, "tremolo", 0.3, 20,
              "fade", "q", min(0.6, dur / 3), dur, min(1.2, dur / 2), "remix", "1v0.9", "2v0.9"]
        return st.synth(dur, parts, rate, channels=2, effects=fx)
    length = dur
    if kind == "pluck":
        fx = ["lowpass", 3500, "fade", "q", 0.003, dur, dur * 0.5]
    elif kind == "bell":
        length, fx = 3 * dur, decay(dur)
    else:  # bass
        fx = ["lowpass", 500, "fade", "q", 0.03, dur, dur * 0.4]
    wave = {"pluck": "pluck", "bell": "sine", "bass": "triangle"}[kind]
    return st.synth(length, [wave, f"{f:.3f}"], rate,
                    effects=[*fx, "remix", f"1v{left:.2f}", f"1v{right:.2f}"])


def render_track(st, track):
    bar = 60.0 / track["bpm"] * 4
    tail = min(1.6, bar * 0.8)
    beat = bar / 4
    bars = []
    for index, chord in enumerate(track["chords"]):
        layers = []
        for n in chord:
            layers.append((soft_note(st, "pad", n, bar + tail, 0.5), 0, track["pad"] / len(chord)))
        root = chord[0]
        while root >= 48:
            root -= 12
        for beat_at, length in track["bass"]:
            layers.append((soft_note(st, "bass", root, length * beat, 0.5), beat_at * beat, track["bassgain"]))
        tones = sorted(chord) + [n + 12 for n in sorted(chord)]
        pattern = track["arp"][index % len(track["arp"])]
        step = bar / len(pattern)
        for i, pick in enumerate(pattern):
            if pick is None:
                continue
            n = tones[pick] + track["arpshift"]
            pan = 0.3 if i % 2 == 0 else 0.7
            layers.append((soft_note(st, track["arpkind"], n, step * 2.5, pan), i * step, track["arpgain"]))
        for at, n, length in track["melody"].get(index, []):
            layers.append((soft_note(st, "bell", n, length * beat, 0.6), at * beat, track["melgain"]))
        bars.append(st.mix(layers))
    streams = []
    for parity in (0, 1):
        parts = [st.silence(bar, MUSIC_RATE, 2)] if parity else []
        for index in range(parity, len(bars), 2):
            parts.append(st.apply(bars[index], ["trim", 0, bar + tail]))
            if index + 1 < len(bars):
                parts.append(st.silence(bar - tail, MUSIC_RATE, 2))
        streams.append(st.concat(parts))
    length = bar * len(bars)
    mixed = st.mix([(streams[0], 0, 1.0), (streams[1], 0, 1.0)])
    return st.apply(mixed, ["reverb", 45, 50, 80, 60, 15, -5, "trim", 0, length,
                            "fade", "q", 1.2, length, 2.5, "norm", -3])


def chords_of(root, progression):
    """Triads (root, third, fifth) above a key root, by scale degree 1 to 7."""
    major = [0, 2, 4, 5, 7, 9, 11]
    minor = [0, 2, 3, 5, 7, 8, 10]
    scale = major if progression["mode"] == "major" else minor
    out = []
    for degree in progression["degrees"]:
        base = degree - 1
        notes = []
        for k in (0, 2, 4):
            idx = base + k
            notes.append(root + scale[idx % 7] + 12 * (idx // 7))
        out.append(notes)
    return out


TRACKS = {
    # Calm and bright, C major, plucked arpeggios over a soft pad.
    "music_1": {
        "bpm": 80, "chords": chords_of(60, {"mode": "major", "degrees": [1, 6, 4, 5, 1, 3, 4, 5,
                                                                         6, 4, 1, 5, 4, 5, 1, 1]}),
        "arp": [[0, 1, 2, 3, 4, 3, 2, 1]], "arpkind": "pluck", "arpshift": 0, "arpgain": 0.22,
        "pad": 0.22, "bass": [(0, 2), (2, 2)], "bassgain": 0.28, "melgain": 0.14,
        "melody": {3: [(2, 84, 2)], 7: [(2, 83, 2)], 11: [(0, 79, 2), (2, 81, 2)], 15: [(0, 84, 4)]},
    },
    # Thoughtful, A minor, slower, sparse bells.
    "music_2": {
        "bpm": 66, "chords": chords_of(57, {"mode": "minor", "degrees": [1, 6, 3, 7, 4, 1, 6, 7,
                                                                         1, 6, 3, 7, 4, 6, 7, 1]}),
        "arp": [[0, None, 2, None, 4, None, 2, None], [0, None, 1, 2, None, 4, 3, None]],
        "arpkind": "bell", "arpshift": 12, "arpgain": 0.16,
        "pad": 0.28, "bass": [(0, 4)], "bassgain": 0.3, "melgain": 0.0, "melody": {},
    },
    # Lively and hopeful, F major, quicker arpeggios with a pulsing bass.
    "music_3": {
        "bpm": 96, "chords": chords_of(65, {"mode": "major", "degrees": [1, 5, 6, 4, 1, 5, 4, 4,
                                                                         6, 4, 1, 5, 6, 4, 5, 5,
                                                                         1, 5, 4, 1]}),
        "arp": [[0, 2, 1, 3, 2, 4, 3, 5], [5, 3, 4, 2, 3, 1, 2, 0]], "arpkind": "pluck",
        "arpshift": 0, "arpgain": 0.2,
        "pad": 0.18, "bass": [(0, 1), (1, 1), (2, 1), (3, 1)], "bassgain": 0.22, "melgain": 0.12,
        "melody": {3: [(0, 84, 2), (2, 82, 2)], 7: [(0, 81, 4)], 15: [(0, 79, 2), (2, 81, 2)],
                   19: [(0, 77, 4)]},
    },
}


# ------------------------------------------------------------ voice lines


def voice_lines(st):
    """name -> (text, rendered file, peak dB) for every spoken clip."""
    lines = {}

    def line(name, text, style=HOST, before=None, lead=0.0, under=None, under_gain=0.2, peak=-1.5):
        voice = st.speak(text, **style)
        layers = [(voice, lead, 1.0)]
        if before is not None:
            layers.append((before[0], 0, before[1]))
        if under is not None:
            layers.append((under, 0, under_gain))
        lines[name] = (text, st.mix(layers), peak)

    chime = chime_in(st)
    for n, text in enumerate(QUESTION_LINES, start=1):
        line(f"sound_ques{n}", text, before=(chime, 0.5), lead=0.2)
    for letter in LETTERS:
        up = letter.upper()
        line(f"sound_endanswer_{letter}", f"Bạn chọn phương án {up}. Đó là câu trả lời cuối cùng?")
        line(f"sound_trueanswer_{letter}", f"Chính xác! Đáp án {up}.",
             before=(sting_right(st), 0.45), lead=0.15)
        line(f"sound_loseanswer_{letter}", f"Rất tiếc! Đáp án đúng là {up}.",
             before=(sting_wrong(st), 0.5), lead=0.45)
        line(f"sound_tuvan_dapan{letter}", f"Tôi chọn đáp án {up}.", style=ADVISOR)
    for n, text in enumerate(GIVE_ANSWER_LINES, start=1):
        line(f"sound_giveanswer_{n}", text, under=roll(st, 3.0), under_gain=0.3)
    line("sound_rule", RULES, style=HOST_SLOW)
    line("sound_tuvan", "Chúc mừng! Tổ tư vấn tại chỗ đã sẵn sàng giúp bạn.",
         style=HOST_QUICK, before=(success(st), 0.35), lead=0.4)
    line("sound_tuvan_start", "Xin mời tổ tư vấn tại chỗ cho ý kiến.", lead=0.7)
    # Played twice in the same frame when the 50:50 is used: the copies add up,
    # so this clip peaks 6 dB lower than the others.
    line("sound_helpfilter", "Năm mươi năm mươi! Loại bỏ hai phương án sai.",
         under=whoosh(st), under_gain=0.25, peak=-7.5)
    line("sound_help_call", "Gọi điện cho người thân!", before=(whoosh(st, 0.4), 0.2), lead=0.1)
    line("sound_call", "Hãy chọn một người thân để gọi nhé.", before=(ring(st), 0.35), lead=1.05)
    line("sound_help_audience", "Hỏi ý kiến khán giả!", style={**HOST_QUICK, "speed": 175},
         under=whoosh(st, 0.4), under_gain=0.15)
    line("sound_helpguest", "Khán giả đã bình chọn. Và đây là kết quả!",
         before=(help_chime(st), 0.35), lead=0.5)
    line("sound_out_of_time", "Rất tiếc, bạn đã hết thời gian suy nghĩ.",
         before=(buzzer(st), 0.45), lead=0.75)
    line("sound_important", "Đây là một câu hỏi cột mốc quan trọng. Hãy thật bình tĩnh nhé!",
         before=(boom(st), 0.6), lead=0.5)
    line("sound_win", "Xin chúc mừng! Bạn đã trả lời đúng cả mười lăm câu hỏi, "
         "và chinh phục Đỉnh Tri Thức!",
         before=(fanfare(st, [((60,), 0, 0.15), ((64,), 0.15, 0.15), ((67,), 0.3, 0.15),
                              ((72, 76, 79), 0.45, 2.4)]), 0.4), lead=1.3)
    line("sound_ready", "Bạn đã sẵn sàng chưa? Bắt đầu nào!")
    line("sound_menu", "Xin chào! Chào mừng bạn đến với Đỉnh Tri Thức.",
         before=(chime, 0.45), lead=0.25)
    return lines


def effects(st):
    """resource path -> (rendered file, peak dB)."""
    return {
        "Audios/sound_clickbutton": (click(st), -4),
        "Audio/sound_getreward": (coins(st), -3),
        "Audios/sound_phone_beep": (dial(st), -9),
        "Audios/sound_success_reward": (success(st), -3),
        "Audios/sound_failed_reward": (failure(st), -6),
        "Audios/sound_play": (jingle_play(st), -3),
        "Audios/sound_over": (jingle_over(st), -3),
        # Starts in the same frame as the advisory panel's opening line, so it
        # is a chime and not a voice.
        "Audios/sound_reset": (help_chime(st), -3),
    }


# The game stops the sound channel, or starts a clip that would talk over this
# one, this many seconds after these clips start; each must be over by then.
TIME_LIMITS = {
    **{f"Audios/sound_endanswer_{x}": 4.0 for x in LETTERS},
    **{f"Audios/sound_giveanswer_{n}": 3.0 for n in (1, 2, 3)},
    **{f"Audios/sound_trueanswer_{x}": 2.5 for x in LETTERS},
    **{f"Audios/sound_tuvan_dapan{x}": 1.5 for x in LETTERS},
    # The milestone line opens with a drum hit, its voice comes in at 2 s.
    **{f"Audios/sound_ques{n}": 2.0 for n in (5, 10, 15)},
    "Audios/sound_tuvan": 4.5,
    "Audios/sound_tuvan_start": 4.0,
    "Audios/sound_help_call": 1.7,
    "Audios/sound_help_audience": 1.5,
    "Audios/sound_ready": 3.0,
}

# Music plays under the voice lines: keep it well below them.
MUSIC_PEAK = -12


# ------------------------------------------------------------- encoding


def encode(st, src, dest, rate, channels, quality, peak):
    dest.parent.mkdir(parents=True, exist_ok=True)
    level = st.apply(src, ["norm", peak, "rate", "-v", rate, "channels", channels])
    st.sox(level, "-C", quality, str(dest))


def soxi(path, flag):
    return subprocess.run(["soxi", flag, str(path)], capture_output=True, text=True).stdout.strip()


def stat(path):
    done = subprocess.run(["sox", str(path), "-n", "stat"], capture_output=True, text=True)
    values = {}
    for row in done.stderr.splitlines():
        key, _, value = row.partition(":")
        try:
            values[" ".join(key.split())] = float(value.split()[0])
        except (ValueError, IndexError):
            pass
    return values


# Every clip the game's sound catalogue and music rotation load.
CATALOGUE = [
    "Audios/sound_clickbutton", "Audio/sound_getreward", "Audios/sound_rule",
    "Audios/sound_helpguest", "Audios/sound_help_audience", "Audios/sound_helpfilter",
    "Audios/sound_play", "Audios/sound_over",
    *[f"Audios/sound_giveanswer_{n}" for n in (1, 2, 3)],
    *[f"Audios/sound_{kind}_{x}" for kind in ("endanswer", "loseanswer", "trueanswer")
      for x in LETTERS],
    *[f"Audios/sound_ques{n}" for n in range(1, 16)],
    "Audios/sound_out_of_time", "Audios/sound_important", "Audios/sound_call",
    "Audios/sound_help_call", "Audios/sound_win", "Audios/sound_phone_beep",
    "Audios/sound_reset", "Audios/sound_menu", "Audios/sound_tuvan", "Audios/sound_tuvan_start",
    *[f"Audios/sound_tuvan_dapan{x}" for x in LETTERS],
    "Audios/sound_failed_reward", "Audios/sound_success_reward", "Audios/sound_ready",
    *[f"Audios/music_{n}" for n in (1, 2, 3)],
]


def check(root, spoken):
    """Prints every file with its figures; exits non-zero on any fault."""
    faults = []
    total = 0
    for rel in sorted(CATALOGUE):
        path = root / f"{rel}.ogg"
        if not path.is_file():
            faults.append(f"{rel}: missing")
            continue
        dur = float(soxi(path, "-D"))
        values = stat(path)
        peak = max(values.get("Maximum amplitude", 0.0), -values.get("Minimum amplitude", 0.0))
        rms = values.get("RMS amplitude", 0.0)
        size = path.stat().st_size
        total += size
        print(f"{rel + '.ogg':36s} {dur:6.2f} s  {soxi(path, '-c')} ch {soxi(path, '-r'):>5s} Hz  "
              f"{size / 1024:6.1f} KiB  peak {peak:.3f}  rms {rms:.3f}")
        if peak >= 0.999:
            faults.append(f"{rel}: clipped")
        if rms < 0.005:
            faults.append(f"{rel}: silent")
        if abs(values.get("Mean amplitude", 0.0)) > 0.02:
            faults.append(f"{rel}: off-centre")
        if dur > TIME_LIMITS.get(rel, math.inf):
            faults.append(f"{rel}: {dur:.2f} s, over its {TIME_LIMITS[rel]} s slot")
        if rel in spoken and rel != "Audios/sound_rule" and dur > 12.0:
            faults.append(f"{rel}: a spoken line over 12 s")
        if rel.startswith("Audios/music_") and dur < 40.0:
            faults.append(f"{rel}: a music track under 40 s")
    print(f"{len(CATALOGUE)} files, {total / 1024 / 1024:.2f} MiB in all")
    if total >= 8 * 1000 * 1000:
        faults.append("the set is over 8 MB")
    if faults:
        sys.exit("\n".join(faults))


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else
                        pathlib.Path(__file__).resolve().parent.parent / "assets" / "resources")
    scratch = tempfile.mkdtemp(prefix="make-sounds-")
    try:
        st = Studio(scratch)
        spoken = set()
        for name, (text, wav, peak) in voice_lines(st).items():
            encode(st, wav, root / "Audios" / f"{name}.ogg", VOICE_RATE, 1, VOICE_QUALITY, peak)
            spoken.add(f"Audios/{name}")
            print(f"{name}: {text}")
        for rel, (wav, peak) in effects(st).items():
            encode(st, wav, root / f"{rel}.ogg", VOICE_RATE, 1, VOICE_QUALITY, peak)
        for name, track in TRACKS.items():
            encode(st, render_track(st, track), root / "Audios" / f"{name}.ogg",
                   MUSIC_RATE, 2, MUSIC_QUALITY, MUSIC_PEAK)
        check(root, spoken)
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
