def write_all(out):
    return []
