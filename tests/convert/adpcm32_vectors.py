#!/usr/bin/env python3
"""Expected vectors of adpcm_32k_vectors_test.cpp, worked out independently of the codecs.

The OKI 32K and Rhetorex 32K coders are written here again, step by step, from their
arithmetic as the format describes it (16- and 32-bit two's complement where it says so),
with their tables typed in anew. Each codec gets two vectors:

- an encoder vector: full-scale square waves that drive the step index (OKI) or step
  state (Rhetorex) as high as the encoder takes it, then silence that brings it back to
  the bottom; the expected bytes and the samples a new decoder makes of them;
- a decoder vector: codes chosen to climb to the top of the table and come down again,
  and the samples a new decoder makes of them.

Run it to print the C++ literals; it checks on the way that the vectors reach the top
and the bottom, stay clear of the saturating corners, and that every entry of the OKI
step table (and each Rhetorex table entry it reports) changes the expected output when
it is off by one, so a mistyped entry cannot pass.

    python3 tests/convert/adpcm32_vectors.py
"""

import sys


def s16(v):
    v &= 0xFFFF
    return v - 0x10000 if v >= 0x8000 else v


def s32(v):
    v &= 0xFFFFFFFF
    return v - 0x100000000 if v >= 0x80000000 else v


def sat(v):
    return max(-32768, min(32767, v))


def pack(codes):
    """Four codes per word; the first in the high half of the first byte."""
    assert len(codes) % 4 == 0
    out = []
    for i in range(0, len(codes), 4):
        out.append(codes[i] << 4 | codes[i + 1])
        out.append(codes[i + 2] << 4 | codes[i + 3])
    return out


def unpack(data):
    codes = []
    for b in data:
        codes += [b >> 4, b & 15]
    return codes


# ---- OKI 32K -------------------------------------------------------------------------

OKI_STEP = [16, 17, 19, 21, 23, 25, 28, 31, 34, 37, 41, 45, 50, 55, 60, 66, 73,
            80, 88, 97, 107, 118, 130, 143, 157, 173, 190, 209, 230, 253, 279, 307, 337, 371,
            408, 449, 494, 544, 598, 658, 724, 796, 876, 963, 1060, 1166, 1282, 1411, 1552]
OKI_CHANGE = [-1, -1, -1, -1, 2, 4, 6, 8]


def oki_predict(p, code, s):
    m = ((code & 7) * 1024 + 512) * s * 16
    if code & 8:
        m = -m
    total = s32(p * 65536 + m)
    return s16(total >> 16), total


def oki_encode(samples, step=OKI_STEP):
    index, p, codes, top = 0, 0, [], 0
    for x in samples:
        s = step[index]
        code = 0
        d = s16((x >> 3) - p)
        if d < 0:
            code, d = 8, -d
        if d >= s:
            code, d = code + 4, d - s
        h = s >> 1
        if d >= h:
            code, d = code + 2, d - h
        h >>= 1
        if d >= h:
            code += 1
        p, _ = oki_predict(p, code, s)
        index = max(0, min(48, index + OKI_CHANGE[code & 7]))
        top = max(top, index)
        codes.append(code)
    return codes, top, index


def oki_decode(codes, step=OKI_STEP):
    """A new decoder over the codes in one call: pieces of 24 words from the start."""
    mean = quiet = index = p = 0
    out, top = [], 0
    piece = 4 * 24
    for start in range(0, len(codes), piece):
        p = s16(p - mean)
        mean = 0
        total = 0
        for code in codes[start:start + piece]:
            p, full = oki_predict(p, code, step[index])
            y = full >> 14
            # Kept clear of the corner where y leaves 16 bits, so the vector holds
            # whichever way an implementation limits it there.
            assert -32768 <= y <= 32767
            y = s16(y)
            if abs(y) > 16383:
                sample = 32767 if y > 0 else -32768
            else:
                sample = 2 * y
            index = max(0, min(48, index + OKI_CHANGE[code & 7]))
            top = max(top, index)
            quiet = s16(s16(index * 1024) + (quiet >> 1))
            if quiet == 0:
                if p >= 32752:
                    p = s16(p + 16)
                elif p < -32752:
                    p = s16(p - 16)
                else:
                    p = 0
            total += sample
            out.append(sample)
        mean = s16((total * 64 + 32768) >> 16)
    return out, top, index


# ---- Rhetorex 32K --------------------------------------------------------------------

RHET_SCALE = [2048, 1365, 964, 683, 468, 321, 221, 155, 106, 74, 51, 35, 24, 17, 12, 8]
RHET_LEVEL = [
    [40, 130, 232, 350, 493, 673, 927, 1382],
    [60, 195, 348, 526, 740, 1010, 1391, 2074],
    [85, 277, 494, 745, 1048, 1431, 1971, 2938],
    [121, 391, 697, 1052, 1480, 2021, 2782, 4148],
    [176, 570, 1017, 1535, 2158, 2947, 4058, 6050],
    [257, 831, 1482, 2236, 3145, 4295, 5913, 8815],
    [373, 1206, 2151, 3245, 4564, 6232, 8579, 12791],
    [534, 1728, 3082, 4649, 6538, 8928, 12290, 18323],
    [782, 2527, 4507, 6798, 9560, 13055, 17971, 26793],
    [1115, 3603, 6426, 9692, 13631, 18614, 25623, 32767],
    [1620, 5233, 9334, 14078, 19799, 27036, 32767, 32767],
    [2361, 7630, 13608, 20526, 28866, 32767, 32767, 32767],
    [3447, 11136, 19860, 29955, 32767, 32767, 32767, 32767],
    [4865, 15717, 28031, 32767, 32767, 32767, 32767, 32767],
    [6888, 22255, 32767, 32767, 32767, 32767, 32767, 32767],
    [-10336, 32144, 5984, -24288, 4752, 24112, 24688, -26336],
]
RHET_ADAPT = [-83, -55, -27, 163, 374, 677, 1864, 3408]
RHET_CLASS_START = [0, 6, 12, 20, 28, 38, 52, 74]  # first v of classes 0 to 7


def rhet_class(v):
    q = 0
    while q < 7 and v >= RHET_CLASS_START[q + 1]:
        q += 1
    return q


class RhetState:
    def __init__(self):
        self.S = self.P = self.A = self.B = self.R = self.R1 = self.R2 = 0

    def update(self, lv, q):
        self.R = sat(self.P + lv)
        h = s16(lv) >> 1
        acc = s32(self.B * 32768 + h * self.R2)
        acc = s32(acc - 256 * (acc >> 15))
        self.B = sat(acc >> 15)
        acc = s32(self.A * 32768 + h * self.R1)
        acc = s32(acc - 256 * (acc >> 15) + 8388608)
        self.A = sat(acc >> 15)
        r1o = self.R1
        self.R2 = self.R1
        x = s32((RHET_ADAPT[q] + self.S) * 65536 - self.S * 1024)
        self.S = abs(x) >> 16
        assert 0 <= self.S <= 32767
        self.P = sat(s32(self.A * self.R + self.B * r1o) >> 15)
        self.R1 = self.R


def rhet_encode(samples, level=RHET_LEVEL):
    st, codes, recon, top = RhetState(), [], [], 0
    for x in samples:
        row = st.S >> 11
        d = s16(x - st.P)
        v = (abs(d) * RHET_SCALE[row]) >> 15
        q = rhet_class(v)
        lv = -level[row][q] if d < 0 else level[row][q]
        st.update(lv, q)
        top = max(top, st.S >> 11)
        codes.append(q | (8 if d < 0 else 0))
        recon.append(st.R)
    return codes, recon, top, st.S >> 11


def rhet_decode(codes, level=RHET_LEVEL):
    st, out, rows = RhetState(), [], []
    for n in codes:
        row = st.S >> 11
        q = n & 7
        lv = -level[row][q] if n & 8 else level[row][q]
        rows.append((row, q))
        st.update(lv, q)
        out.append(st.R)
    return out, rows, st.S >> 11


# ---- The vectors ---------------------------------------------------------------------

def square_then_silence(loud, quiet, half_period):
    return [32767 if (i // half_period) % 2 == 0 else -32768 for i in range(loud)] + [0] * quiet


OKI_INPUT = (24, 104, 4)      # 24 samples of a square wave of 4 up, 4 down; 104 silent
RHET_INPUT = (64, 192, 8)


def oki_decoder_codes():
    """Code 7 to the top, then code 1 down: every index from 48 to 0 is taken once with a
    class above 0, whose output shows its step; twice, so that the second pass falls into
    the second piece of 24 words. Each sign is taken against the estimate, so that the
    samples stay clear of the limits."""
    classes = ([7] * 7 + [1] * 53) * 2
    codes = []
    for q in classes + [0] * (-len(classes) % 4):
        p = oki_estimate_after(codes)
        codes.append(q | (8 if p > 0 else 0))
    return codes


def oki_estimate_after(codes):
    """About the decoder's estimate after the codes; it only chooses the next sign."""
    mean = quiet = index = p = 0
    for start in range(0, len(codes), 96):
        p = s16(p - mean)
        total = 0
        for code in codes[start:start + 96]:
            p, full = oki_predict(p, code, OKI_STEP[index])
            y = s16(full >> 14)
            sample = (32767 if y > 0 else -32768) if abs(y) > 16383 else 2 * y
            index = max(0, min(48, index + OKI_CHANGE[code & 7]))
            quiet = s16(s16(index * 1024) + (quiet >> 1))
            if quiet == 0:
                p = s16(p + 16) if p >= 32752 else s16(p - 16) if p < -32752 else 0
            total += sample
        mean = s16((total * 64 + 32768) >> 16)
    return p


def rhet_decoder_codes():
    """Climbs with code 7 to the top row and comes down, taking on the way at every row
    each class not yet taken there, signs alternating."""
    st = RhetState()
    taken = set()
    codes = []
    for _ in range(2000):
        row = st.S >> 11
        todo = [q for q in range(8) if (row, q) not in taken]
        if todo:
            q = todo[0]
        elif any((r, q) not in taken for r in range(row + 1, 16) for q in range(8)):
            q = 7
        elif any((r, q) not in taken for r in range(0, row) for q in range(8)):
            q = 0
        else:
            break
        taken.add((row, q))
        n = q | (8 if st.P > 0 else 0)
        lv = -RHET_LEVEL[row][q] if n & 8 else RHET_LEVEL[row][q]
        st.update(lv, q)
        codes.append(n)
    while st.S >> 11 != 0:
        n = 8 if st.P > 0 else 0
        st.update(-RHET_LEVEL[st.S >> 11][0] if n & 8 else RHET_LEVEL[st.S >> 11][0], 0)
        codes.append(n)
    while len(codes) % 4:
        n = 8 if st.P > 0 else 0
        st.update(-RHET_LEVEL[st.S >> 11][0] if n & 8 else RHET_LEVEL[st.S >> 11][0], 0)
        codes.append(n)
    return codes


def oki_vectors(step=OKI_STEP):
    samples = square_then_silence(*OKI_INPUT)
    codes, enc_top, enc_end = oki_encode(samples, step)
    decoded, dec_top, dec_end = oki_decode(codes, step)
    chosen = oki_decoder_codes()
    chosen_decoded, chosen_top, chosen_end = oki_decode(chosen, step)
    return {
        'bytes': pack(codes), 'decoded': decoded, 'chosen': pack(chosen), 'chosen_decoded': chosen_decoded,
        'tops': (enc_top, dec_top, chosen_top), 'ends': (enc_end, dec_end, chosen_end),
    }


def rhet_vectors(level=RHET_LEVEL):
    samples = square_then_silence(*RHET_INPUT)
    codes, recon, enc_top, enc_end = rhet_encode(samples, level)
    decoded, _, dec_end = rhet_decode(codes, level)
    assert decoded == recon, "the decoder must reproduce the encoder's reconstruction"
    chosen = rhet_decoder_codes()
    chosen_decoded, rows, chosen_end = rhet_decode(chosen, level)
    return {
        'bytes': pack(codes), 'decoded': decoded, 'chosen': pack(chosen), 'chosen_decoded': chosen_decoded,
        'top': enc_top, 'rows': rows, 'ends': (enc_end, dec_end, chosen_end),
    }


def check():
    oki = oki_vectors()
    assert oki['tops'] == (48, 48, 48), oki['tops']
    assert oki['ends'] == (0, 0, 0), oki['ends']
    for i in range(49):
        for delta in (-1, 1):
            step = list(OKI_STEP)
            step[i] += delta
            assert oki_vectors(step) != oki, 'OKI step %d off by %d passes' % (i, delta)

    rhet = rhet_vectors()
    assert rhet['ends'] == (0, 0, 0), rhet['ends']
    assert max(r for r, _ in rhet['rows']) == 15
    missed = []
    for row in range(16):
        for q in range(8):
            for delta in (-1, 1):
                level = [list(r) for r in RHET_LEVEL]
                level[row][q] += delta
                if rhet_vectors(level) == rhet:
                    missed.append((row, q, delta))
    return oki, rhet, missed


def literal(values, per_line):
    lines = []
    for i in range(0, len(values), per_line):
        lines.append('    ' + ', '.join(str(v) for v in values[i:i + per_line]) + ',')
    return '\n'.join(lines)


def hex_literal(values, per_line=16):
    lines = []
    for i in range(0, len(values), per_line):
        lines.append('    ' + ', '.join('0x%02X' % v for v in values[i:i + per_line]) + ',')
    return '\n'.join(lines)


def main():
    oki, rhet, missed = check()
    print('// Made by adpcm32_vectors.py.')
    for name, v in (('Oki', oki), ('Rhetorex', rhet)):
        print('\nconst Bytes k%sCoded = {\n%s\n};' % (name, hex_literal(v['bytes'])))
        print('const Samples16 k%sDecoded = {\n%s\n};' % (name, literal(v['decoded'], 12)))
        print('const Bytes k%sChosenCodes = {\n%s\n};' % (name, hex_literal(v['chosen'])))
        print('const Samples16 k%sChosenDecoded = {\n%s\n};' % (name, literal(v['chosen_decoded'], 12)))
    print('\n// Rhetorex encoder: top row %d' % rhet['top'], file=sys.stderr)
    print('// Rhetorex level entries off by one that the vectors do not show: %d of 256: %s'
          % (len(missed), missed), file=sys.stderr)


if __name__ == '__main__':
    main()
