@Episode 7 number=6

- bg=hall music=CAPER sound=Knock: On the last Friday of November, the post arrived at a run, holding a parcel as far from itself as it could. | 十一月的最后一个星期五，邮差一路小跑着来了，手里的包裹能举多远就举多远。
tam enter sweat: It came up in Jory's crab pot. He's wrapped it, but he wouldn't lick a stamp for it. It [i]glows[/i]. | 乔里的蟹笼捞上来的。他包是包了，可死活不肯给它贴邮票。它会[i]发光[/i]。
me: Everything here glows. | 这儿的东西都发光。
tam: Not green, it doesn't. Jory says the crabs had all moved to the far end of the pot and were being very well behaved. | 可没有发绿光的。乔里说，螃蟹全缩到笼子另一头去了，一只比一只规矩。
tam: Anyway, that's ten to pay. Or I'm allowed to accept a bun, under a regulation I've made up. | 总之，欠资十块。或者给个面包也行，依据是我自己编的一条规定。
* price=10: Pay the postage. | 付清邮资。
  tam notes: Paid in full! That's never happened. I don't think I've got the stamp for it. | 全额付清！这可是头一回。我好像都没有盖这个的章。
*: Give him my bun. | 把我的面包给他。
  tam: The Post Office thanks you. The Post Office was hoping for currants. | 邮局向您致谢。邮局本来盼着里头有葡萄干的。
* leave item=5101: Not today. (Leave the episode) | 改天再说。（离开本章）
- fade bg=kitchen music=UNDERTOW sound=Paper: We opened it on the kitchen table. Green light climbed the walls. | 我们在厨房的桌上拆开包裹。绿光爬上了四壁。
-: It was a copper kettle with a dent in its shoulder. On the range, a copper kettle with a dent in its shoulder began to boil. | 是一把铜水壶，壶肩上有个凹坑。炉子上，一把壶肩有凹坑的铜水壶正好烧开了。
bram surprise zoom: That's mine. | 那是我的。
teo: Could be a cousin. Lots of kettles have been dropped on that exact spot by me. | 说不定是它表亲。被我磕在同一个位置的水壶多了去了。
posy surprise: It's so thin! Look, it's been polished nearly through. And somebody's put a cosy on the handle. | 都这么薄了！看，快给擦穿了。还有人给壶把缝了个布套。
odile: Bram. You are not obliged. But if it is yours, your hand would tell us. | 布拉姆，你没有义务这么做。不过如果它是你的，你的手会告诉我们。
- show=bram closed: He took off one glove and laid his palm on the copper. We all leaned in. | 他摘下一只手套，把掌心贴在铜壁上。我们全都凑了过去。
bram sad: Shut. It's my kettle. Not my memory. | 打不开。壶是我的。记忆不是。
me: So somebody else loses it. Later. | 那就是别人把它弄丢的。在以后。
bram angry cross: Nobody's having my kettle. | 谁也别想拿走我的壶。
odile closed: One is an error. Two is a category. They will need a name and a shelf. | 一件是错误，两件就是门类了。得给它们一个名称，一层架子。
-: Everyone looked at me. It was, I realised, my job. | 大家都看着我。我这才想起，这是我的本职。
* odile+10: "Items Received in Advance." | “提前收讫物品”。
  odile smile twinkle: Oh, that is handsome. | 啊，这名字真体面。
  posy wry: Lovely. We'll call them earlies. | 真好。那就叫早到物吧。
* suyin+15: "Earlies." Like guests. | “早到物”，像早到的客人。
  suyin smile: Yes. Standing about in the hall with their coats on, not liking to say why they've come. | 对。穿着外套在门厅里站着，不好意思说明来意。
* teo+10: "Kettles of Doom." | “末日水壶”。
  teo laugh: Seconded! Even the pen! | 附议！那支笔也这么叫！
  odile wry: They will be called earlies. | 就叫早到物。
suyin sleepy: May I? I only want to listen. | 可以给我吗？我只想听听。
- show=suyin closed 2: She put her right ear to the spout, as you would to a shell. | 她把右耳凑到壶嘴上，像听海螺那样。
suyin sad: It's been boiled every day for years and years. But only ever one cup at a time. | 它天天都烧水，烧了好多好多年。可每次都只烧一杯。
teo sad: Maybe whoever has it just isn't thirsty. | 也许那个人只是不怎么渴。
suyin closed: They fill it for six. Then they remember, and pour some back. | 那人每次都灌六杯的水。然后想起来了，再倒回去一些。
- clear: Nobody said anything. It was a six-cup kettle. | 谁都没说话。那是一把能烧六杯水的壶。
- show=bram: Bram took his own off the range and poured, and made sure that every one of us had some. | 布拉姆从炉上提起自己那把，挨个倒水，看着我们每个人都有了才罢休。
-: That night he tied it to the stove with a mooring rope. | 当天夜里，他用缆绳把它拴在了炉子上。
