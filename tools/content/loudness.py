#!/usr/bin/python3
"""Loudness of short clips: integrated loudness (ITU-R BS.1770-4, EBU R128) and true peak.

Integrated loudness: the clip is K-weighted (a high shelf and a high pass, their coefficients
derived for the clip's own sample rate), cut into 400 ms blocks overlapping by 75 %, and the
mean square of the blocks above the absolute gate (-70 LUFS) and then above the relative gate
(10 LU under their mean) is taken, in LUFS. A clip shorter than one block (many letters last
0.25 to 0.4 s) is measured as one block of its own length; channels add up with weight 1.
True peak: the highest sample after four-times oversampling, in dBTP.

The filters and the oversampling run in sox, so numpy and sox are all this needs.

Usage: loudness.py FILE.wav ...   prints each file's loudness, true peak and sample peak, then
                                  the spread of the loudness over the files
"""
import math
import subprocess
import sys
import wave

import numpy as np

ABSOLUTE_GATE = -70.0
RELATIVE_GATE = -10.0
BLOCK_S = 0.4
HOP_S = 0.1
OVERSAMPLING = 4
# sox carries samples as 32-bit integers: a signal whose inter-sample peaks pass full scale would
# be clipped inside it, so it is scaled down on the way in and back up on the way out.
SOX_HEADROOM = 0.25


def k_weighting(rate):
    """The two biquads of the K-weighting filter at this sample rate, as (b, a) pairs."""
    gain_db, q, fc = 3.999843853973347, 0.7071752369554196, 1681.974450955533
    k = math.tan(math.pi * fc / rate)
    vh = 10 ** (gain_db / 20)
    vb = vh ** 0.4996667741545416
    a0 = 1 + k / q + k * k
    shelf = ([(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0],
             [1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0])
    q, fc = 0.5003270373238773, 38.13547087602444
    k = math.tan(math.pi * fc / rate)
    a0 = 1 + k / q + k * k
    high_pass = ([1.0, -2.0, 1.0], [1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0])
    return [shelf, high_pass]


def sox_float(samples, rate, effects):
    """One channel run through sox effects, as floats."""
    data = (np.asarray(samples, dtype="<f4") * SOX_HEADROOM).tobytes()
    raw = subprocess.run(["sox", "-t", "f32", "-r", str(rate), "-c", "1", "-",
                          "-t", "f32", "-"] + effects,
                         input=data, check=True, capture_output=True).stdout
    return np.frombuffer(raw, dtype="<f4").astype(np.float64) / SOX_HEADROOM


def weighted(channel, rate):
    effects = []
    for b, a in k_weighting(rate):
        effects += ["biquad"] + ["%.17g" % c for c in b + a]
    return sox_float(channel, rate, effects)


def channels_of(samples):
    samples = np.asarray(samples, dtype=np.float64)
    return [samples] if samples.ndim == 1 else [samples[:, c] for c in range(samples.shape[1])]


def integrated_loudness(samples, rate):
    """Integrated loudness in LUFS of a clip (mono: 1-D; several channels: frames x channels)."""
    squares = [weighted(channel, rate) ** 2 for channel in channels_of(samples)]
    length = len(squares[0])
    block = min(length, int(round(BLOCK_S * rate)))
    hop = int(round(HOP_S * rate))
    starts = range(0, length - block + 1, hop) if length > block else [0]
    powers = np.array([sum(np.mean(s[i:i + block]) for s in squares) for i in starts])

    def lufs(power):
        return -0.691 + 10 * math.log10(power) if power > 0 else -math.inf

    kept = powers[[lufs(p) > ABSOLUTE_GATE for p in powers]]
    if len(kept) == 0:
        return -math.inf
    gate = lufs(np.mean(kept)) + RELATIVE_GATE
    kept = kept[[lufs(p) > gate for p in kept]]
    return lufs(np.mean(kept))


def true_peak(samples, rate):
    """The true peak in dBTP: the highest absolute sample after four-times oversampling."""
    peak = max(np.max(np.abs(sox_float(channel, rate, ["rate", "-v", str(rate * OVERSAMPLING)])))
               for channel in channels_of(samples))
    peak = max(peak, np.max(np.abs(samples)))
    return 20 * math.log10(peak) if peak > 0 else -math.inf


def read_wave(path):
    """The samples of a PCM WAVE file as floats in [-1, 1] (frames x channels) and its rate."""
    with wave.open(path, "rb") as w:
        width, channels, rate = w.getsampwidth(), w.getnchannels(), w.getframerate()
        frames = w.readframes(w.getnframes())
    if width == 1:
        data = (np.frombuffer(frames, dtype=np.uint8).astype(np.float64) - 128) / 128
    elif width == 2:
        data = np.frombuffer(frames, dtype="<i2").astype(np.float64) / 32768
    else:
        raise ValueError(f"{path}: {8 * width}-bit samples")
    return data.reshape(-1, channels), rate


def measure(path):
    samples, rate = read_wave(path)
    if samples.shape[1] == 1:
        samples = samples[:, 0]
    return integrated_loudness(samples, rate), true_peak(samples, rate), \
        20 * math.log10(np.max(np.abs(samples)))


def main(paths):
    values = []
    for path in paths:
        loudness, peak, sample_peak = measure(path)
        values.append(loudness)
        print(f"{path}  {loudness:6.1f} LUFS  true peak {peak:5.1f} dBTP  sample peak {sample_peak:5.1f} dBFS")
    if values:
        print(f"{len(values)} files: loudness {min(values):.1f} to {max(values):.1f} LUFS, "
              f"spread {max(values) - min(values):.1f} LU, median {np.median(values):.1f} LUFS")


if __name__ == "__main__":
    main(sys.argv[1:])
