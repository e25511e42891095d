@Episode 12 number=10

- bg=village music=HEARTH sound=Gull: Marram was one quay, one bakery and four hundred people, all of whom crossed the street when they saw our notice. | 沙芦镇有一座码头、一家面包房和四百口人。这四百口人一看见我们的告示，就全绕到街对面去了。
posy smile 2: Morning, Mr Jory! We've still got your wife's umbrella! Morning, Edie! Your recorder's in! | 早啊，乔里先生！您太太的伞还在我们那儿呢！早啊，伊迪！你的竖笛到啦！
posy sad gloom: It's like being a dentist. | 感觉自己像个牙医。
-: The notice said THE PUBLIC IS REMINDED THAT IT HAS LOST THINGS. Odile had been up half the night softening the tone. | 告示上写着：“兹提醒公众，诸位丢过东西。”为了把语气改得委婉些，奥黛尔熬了半宿。
-: One small boy read it all the way through. His mother led him off by the hood. | 只有一个小男孩从头读到了尾，随即被他妈妈揪着兜帽拖走了。
-: Bram carried the paste bucket. At the lifeboat shed he turned his head and studied a blank wall until we were past. | 布拉姆提着糨糊桶。路过救生艇棚时，他扭过头端详一面白墙，直到走过去为止。
tam enter: Mr Bram! Morning, Mr Bram! I saved you the seed catalogue, it's not even addressed to you! | 布拉姆先生！早上好，布拉姆先生！我给您留了本种子目录，收件人都不是您呢！
bram evade: Hm. Need onions. | 嗯。得买洋葱。
- clear: He was gone round the corner, at remarkable speed for a man of that tonnage. | 他转过街角就不见了。以他的吨位来说，速度惊人。
tam gloom: He always needs onions when I turn up. I don't know what I did. | 我一露面他就得买洋葱。真不知道我哪儿得罪他了。
- show=posy pain: Posy was losing a fight with the notice and the wind. Bram had left without his basket. | 波茜正跟告示和风搏斗，眼看要输。布拉姆走得连篮子都没拿。
* bram+15: Take Bram his basket. | 给布拉姆送篮子去。
  - show=bram sad: He was behind the net store, nowhere near any onions. I stood next to him and looked at the same piece of sea. | 他在渔网仓库后面，附近一颗洋葱也没有。我站到他身边，和他看同一片海。
  bram sad: He's got tall. That's good. That he got tall. | 他长高了。挺好。能长这么高，挺好。
* posy+15: Rescue Posy from the notice. | 把波茜从告示里救出来。
  -: I peeled her off the wall. She had OPEN MOST DAYS printed backwards across her forehead. | 我把她从墙上揭下来。她脑门上反印着“多数日子开放”。
  posy laugh: Leave it. It's the truest thing anyone's ever said about me. | 别擦。这是关于我最准确的一句评语了。
- fade show=dunlin: By noon we had been avoided by everyone. Mrs Dunlin took pity, and sat us on the flour sacks outside her shop. | 到了中午，全镇的人都躲过我们一遍了。邓林太太看不下去，让我们坐在她店门口的面粉袋上。
dunlin: "The public is reminded." I can hear her saying it. You'll get nobody with that. | “兹提醒公众”。我都能听见她念这句的腔调。靠这个，一个人也招不来。
me: But you were glad, when you had the spoon. | 可您拿回勺子的时候，是高兴的呀。
dunlin: Glad? I cried for three days. Best thing that's happened in years. I'd never have gone for it on purpose. | 高兴？我哭了三天。这是好些年里最好的一件事。可要我专程去领，我是死也不会去的。
dunlin: It's that road, my dear. A mile of wet sand, with the whole village at its curtains. | 是那条路的缘故，孩子。一里长的湿沙地，全镇的人都在窗帘后头看着。
dunlin: Everybody knows where you're going, and that there's something you never got over. | 人人都知道你要去哪儿，都知道你心里有件事一直没过去。
posy sad: But everybody's got something. | 可是谁心里没有一件呢。
dunlin: Of course they have. And each one thinks they're the only one. | 当然都有。而且每个人都以为只有自己有。
me: What would bring them over? | 那要怎样他们才肯过来？
dunlin: Nothing they wanted for themselves. If you were on fire, now, they'd come like a shot. They're good people. | 为了他们自己，怎样都不肯。可要是你们那儿着了火，他们跑得比谁都快。都是好人哪。
dunlin ?: What about you? Where's home, when you're not being rained on? | 你呢？不在这儿淋雨的时候，你家在哪儿？
* suyin+10: I'm still listening for it. | 我还在听，看它在哪儿。
  dunlin: You've been sitting up with that Suyin. It's catching. | 你是跟那个素音一块儿熬夜了吧。这毛病传染。
* posy+10: Wherever my coat gets mended. | 谁给我补衣服，哪儿就是家。
  posy surprise twinkle: Oh, you can't say that to a person with paste on her hands. I've nothing to wipe my eyes on. | 哎呀，人家满手糨糊的时候不许说这种话。我都没法擦眼睛。
* teo+10: I was raised by pirates. | 我是海盗养大的。
  dunlin: Two of you, now. That boy's father asks after him every market day, you know. Never more than asks. | 这下有两个了。那孩子的爹每逢赶集都打听他，可也就只是打听。
- clear: While the others loaded the barrow, I slipped into the ferry office. It's a habit. I like to know where the exits are. | 趁他们装车，我溜进了渡船售票处。这是习惯，我喜欢先弄清出口在哪儿。
- sound=Paper: One single, for the twentieth of March. The day before the supper. I put it in my suitcase and felt much better. | 单程票一张，三月二十日，送别晚餐的前一天。我把它收进箱子，心里踏实多了。
- fade bg=attic music=UNDERTOW show=lodger reward=4000: That night the Lodger didn't hum. It stood with its back to me until morning. | 那一夜，房客没有哼歌。它背对着我，一直站到天亮。
