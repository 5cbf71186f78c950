// The WebAssembly module built from the solver (web/bindings.cpp). Every call answers JSON text.
declare module 'mus39-module' {
  export interface Mus39 {
    readAddress(address: string): string;
    analyze(address: string, withExplanation: boolean): string;
    overview(address: string): string;
    beatenBy(address: string): string;
    sweep(address: string): string;
    chart(address: string): string;
    trainer(seed: string): string;
  }
  export default function createMus39(options?: {
    locateFile?: (path: string) => string;
    instantiateWasm?: (
      imports: WebAssembly.Imports,
      receive: (instance: WebAssembly.Instance) => void,
    ) => object;
  }): Promise<Mus39>;
}

