@Memory_02 73 keeper=bram

- bg=kitchen music=CAPER: In April, Bram caught a chill, and we discovered where all the words had been going. | 四月里，布拉姆着了凉，我们这才知道他那些话都攒到哪儿去了。
bram laugh: {0}! Come in, sit, I was just telling the kettle about my mother, a remarkable woman, she could gut a herring at a wedding! | {0}！进来，坐，我正跟水壶讲我妈呢，了不起的女人，她在婚礼上都能顺手剖条鲱鱼！
odile sweat: A hundred and two degrees. He has been like this since six. He has told me what he thinks of my hair. | 三十九度。从六点起就这样了。他连对我发型的看法都说了。
bram smile: Like frost on a plum! I've thought so for years! | 像李子上的一层霜！我这么想好多年了！
- clear: Odile left, rather quickly. I got him onto the settle and tucked a quilt round as much of him as it would reach. | 奥黛尔走了，走得相当快。我把他扶到长椅上，一床被子，能裹住多少算多少。
bram: I was a chatterbox, you know. Youngest of nine. On the boat they called me the Wireless. I talked all the way out, that night. | 我从前是个话匣子，知道吗？家里九个孩子，我最小。船上都叫我“喇叭”。那天夜里，出海一路我都在说。
bram sad music=GLIMMER: And after, I thought, if I'd been quiet I'd have heard the wave. So I was quiet. And then it set, like dripping. | 后来我想，要是我闭着嘴，就能听见那道浪。于是我就闭了嘴。再后来，它就凝住了，像荤油。
bram: But they still come, the words, so I put them in the soup. Barley's "well done". Dumplings is "sorry". | 可话还是会冒出来，我就把它们放进汤里。大麦是“干得好”。面疙瘩是“对不起”。
me: What's leek? I get a lot of leek. | 韭葱呢？我碗里总有很多韭葱。
bram smile: Oh, leek. Leek's a long one. Leek is... | 哦，韭葱。韭葱那句可长了。韭葱是……
*: Let him tell me. | 让他说下去。
  bram sleepy: "I listen for your boots on the stair, and I'd be obliged if they kept on coming down it." Roughly. Depends on the stock. | “我每天都在听你下楼的靴子声，它要是能一直这么响下去，我感激不尽。”大意如此。看汤底。
*: Stop him. It's the fever talking. | 拦住他。这是烧糊涂了才说的。
  bram sleepy: That's decent. That's just the sort of thing the leek's about. | 你真厚道。韭葱说的差不多就是这个。
- clear: He slept. I found the big pan, and did my best. | 他睡着了。我找出那口大锅，尽了全力。
- fade bg=kitchen: In the morning the fever had gone, and taken the words with it. | 早上烧退了，话也跟着退了。
bram evade sweat: Did I say anything? | 我说什么了吗？
me: Hardly a thing. Eat. | 没说什么。吃。
-: He looked into the bowl. It was badly chopped, oversalted, and very nearly all leek. | 他看着碗里。切得乱七八糟，盐放多了，而且几乎全是韭葱。
bram smile reward=9110: Hm. Chatty. | 嗯。话真多。
