"""A small deterministic pseudo-random generator (splitmix64).

The standard library's generator is avoided on purpose: its algorithms for
ranges and shuffles may change between Python versions, and the committed
files must come out the same on every interpreter.
"""

MASK64 = (1 << 64) - 1


class SampleRandom:
    def __init__(self, seed):
        self.state = seed & MASK64

    def next64(self):
        self.state = (self.state + 0x9E3779B97F4A7C15) & MASK64
        z = self.state
        z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & MASK64
        z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & MASK64
        return z ^ (z >> 31)

    def below(self, n):
        """An integer in 0 .. n-1, without modulo bias."""
        if n <= 0:
            raise ValueError("empty range")
        limit = (1 << 64) - ((1 << 64) % n)
        while True:
            value = self.next64()
            if value < limit:
                return value % n

    def between(self, low, high):
        """An integer in low .. high, both included."""
        return low + self.below(high - low + 1)

    def fraction(self):
        """A float in [0, 1) with 53 random bits."""
        return (self.next64() >> 11) / float(1 << 53)

    def choice(self, items):
        return items[self.below(len(items))]

    def shuffle(self, items):
        for i in range(len(items) - 1, 0, -1):
            j = self.below(i + 1)
            items[i], items[j] = items[j], items[i]

    def fork(self, label):
        """An independent generator for one part of the data, so that adding
        output to one part never changes the numbers drawn for another."""
        seed = self.state
        for ch in label.encode("ascii"):
            seed = ((seed ^ ch) * 0x100000001B3) & MASK64
        return SampleRandom(seed)
