# The window tests' screenshot reader: a BMP the window wrote of the whole 1136 x 640 stage, read
# pixel by pixel as (r, g, b), and the colour comparison they share.
import struct


def load(path):
    """The shot's pixel reader px(x, y); fails unless the shot is a BMP of the stage at 1:1."""
    data = open(path, "rb").read()
    assert data[:2] == b"BM", "not a BMP"
    offset = struct.unpack_from("<I", data, 10)[0]
    width, height = struct.unpack_from("<ii", data, 18)
    bpp = struct.unpack_from("<H", data, 28)[0] // 8
    flip = height > 0
    height = abs(height)
    stride = (width * bpp + 3) & ~3
    assert (width, height) == (1136, 640), f"the stage is drawn at {width}x{height}"

    def px(x, y):
        row = height - 1 - y if flip else y
        i = offset + row * stride + x * bpp
        return data[i + 2], data[i + 1], data[i]

    return px


def hexrgb(h):
    return tuple(int(h[i:i + 2], 16) for i in (1, 3, 5))


def near(a, b, tol=10):
    return all(abs(p - q) <= tol for p, q in zip(a, b))
